// Shows the campaign volumes for inspection during development. Its set-up does nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace Tessorin {
class StageSet;
}

class StageSetDebugger : public engine::Behaviour {
public:
    void Setup(Tessorin::StageSet* /*set*/, Tessorin::StageSet* /*volTwo*/) {}
};
