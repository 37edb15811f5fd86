// What a hand's fingertips call of the hand-state view: they hand it the index finger's
// button pusher, the colour themes and the state once they made the pusher. Play's
// HandStateView implements it.
#pragma once

#include "core/framework/SetupableBehaviour.h"

class ColorThemeModel;
class State;

namespace Tessorin {

class ButtonPusher;

class IHandStateView : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    virtual void Setup(ButtonPusher* buttonPusher, ColorThemeModel* theme, State* state) = 0;
};

}  // namespace Tessorin
