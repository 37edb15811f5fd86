// Builds the left and right controllers for the headset in use. Stand-in: keeps the
// State and logs which headset it sets up for.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class State;

class ControllerSetup : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state);

private:
    State* _state = nullptr;
};
