// Where the hand views find the player's parts: the controller of a hand and the head,
// through the scene's player. Null when the scene has none (yet).
#pragma once

#include "core/types/Hand.h"

namespace engine {
class Transform;
}
namespace Tessorin {
class Controller;
}

namespace PlayerHands {
Tessorin::Controller* ControllerOf(Hand hand);
engine::Transform* Head();
}  // namespace PlayerHands
