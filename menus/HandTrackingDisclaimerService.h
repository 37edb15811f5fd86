// Shows the hand-tracking disclaimer once. Stand-in: keeps the State.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class State;

class HandTrackingDisclaimerService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state) {
        _state = state;
        SetupableBehaviour::Setup();
    }

private:
    State* _state = nullptr;
};
