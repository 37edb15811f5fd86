// Applies colour themes and finds a custom theme file. Stand-in: keeps the State.
#pragma once

#include "engine/core/Behaviour.h"

class State;

class ColorThemeService : public engine::Behaviour {
public:
    void Setup(State* state) { _state = state; }
    void ApplyDefaultTheme(bool /*fade*/) {}
    bool IsSetup() const { return _state != nullptr; }

private:
    State* _state = nullptr;
};
