// Shows its object (a hand model or a controller model) only with the input it belongs
// to: with tracked hands when visibleWithHands, with controllers when
// visibleWithControllers. Hiding waits while the hand's controller holds a piece, and
// happens in the first frame after it lets go. Set-up applies the input in use at once.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"

namespace Tessorin {
class Controller;
}

class HandControllerVisibility : public StateBehaviour {
public:
    // Scene settings.
    bool visibleWithHands = false;
    bool visibleWithControllers = false;
    Hand hand = Hand::left;

    engine::Ref<Tessorin::Controller> _controller;  // the player's controller of `hand`, found at set-up unless set

    void OnHandTrackingChanged(bool active);

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    bool _disableWhenPossible = false;
};
