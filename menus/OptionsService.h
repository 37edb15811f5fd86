// Applies the settings that change the scene. Stand-in: keeps the State.
#pragma once

#include "engine/core/Behaviour.h"

class State;

class OptionsService : public engine::Behaviour {
public:
    void Setup(State* state) { _state = state; }
    bool IsSetup() const { return _state != nullptr; }

private:
    State* _state = nullptr;
};
