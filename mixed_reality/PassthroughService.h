// The headset's passthrough layer. Stand-in: keeps the State and the theme model.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class State;
class ColorThemeModel;

class PassthroughService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state, ColorThemeModel* colorThemeModel) {
        _state = state;
        _colorThemeModel = colorThemeModel;
        SetupableBehaviour::Setup();
    }

private:
    State* _state = nullptr;
    ColorThemeModel* _colorThemeModel = nullptr;
};
