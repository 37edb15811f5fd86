// Decides where the play area stands in front of the player. Stand-in: keeps the State.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class State;

class Calibration : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state) {
        _state = state;
        SetupableBehaviour::Setup();
    }

private:
    State* _state = nullptr;
};
