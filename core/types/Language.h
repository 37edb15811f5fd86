// The language payload of the language command: the device's system-language values,
// which the localisation maps to its tables.
#pragma once

#include "engine/io/SystemLanguage.h"

using Language = engine::SystemLanguage;
