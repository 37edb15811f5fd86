// Developer keyboard shortcuts. Stand-in: set up once at start-up like any State
// behaviour; no shortcuts yet.
#pragma once

#include "core/framework/StateBehaviour.h"

class Shortcuts : public StateBehaviour {};
