/*
 * Each lookup walks from the scene finder to the player and on to the part, stopping with null at
 * the first missing link, so callers must check every answer they get.
 */
#include "input/PlayerHands.h"

#include "core/framework/SceneFinder.h"
#include "input/Hands.h"
#include "input/Player.h"

namespace PlayerHands {

Tessorin::Controller* ControllerOf(Hand hand) {
    SceneFinder* finder = SceneFinder::I();
    Player* player = finder ? finder->player().get() : nullptr;
    Hands* hands = player ? player->hands.get() : nullptr;
    return hands ? hands->GetHand(hand).controller.get() : nullptr;
}

engine::Transform* Head() {
    SceneFinder* finder = SceneFinder::I();
    Player* player = finder ? finder->player().get() : nullptr;
    return player ? player->cameraRig.head.get() : nullptr;
}

}  // namespace PlayerHands
