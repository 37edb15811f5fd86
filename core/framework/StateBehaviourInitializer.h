// Sets up, once, every StateBehaviour of the world that is not set up yet, inactive ones
// included. Start-up calls it in its second wave; the order among them is the world's.
#pragma once

#include "engine/core/Behaviour.h"

class State;

class StateBehaviourInitializer : public engine::Behaviour {
public:
    // The argument is not used: each behaviour reads State::instance() itself.
    void SetupStateBehaviours(State* state);
};
