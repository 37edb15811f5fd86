// A scene component that only marks its object: no data, nothing at creation or in any
// frame.
#pragma once

#include "engine/core/Behaviour.h"

class StageCollection : public engine::Behaviour {};
