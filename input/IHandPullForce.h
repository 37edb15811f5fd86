// What a hand's fingertips call of the hand's pull gesture: they hand it the index
// finger's button pusher once they made it. Play's HandPullForce implements it.
#pragma once

#include "core/framework/StateBehaviour.h"

namespace Tessorin {

class ButtonPusher;

class IHandPullForce : public StateBehaviour {
public:
    using StateBehaviour::Setup;
    virtual void Setup(ButtonPusher* buttonPusher) = 0;
};

}  // namespace Tessorin
