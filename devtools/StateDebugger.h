// Keeps the State for a developer to inspect; reads nothing and changes nothing.
#pragma once

#include "engine/core/Behaviour.h"

class State;

class StateDebugger : public engine::Behaviour {
public:
    void Setup(State* state) { _state = state; }
    State* state() const { return _state; }

private:
    State* _state = nullptr;
};
