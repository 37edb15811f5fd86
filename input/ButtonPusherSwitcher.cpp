/*
 * Measures two angles per hand, fingertip against gaze and finger against the menu's direction,
 * and writes the verdict into each pusher's active flag, which ButtonPusher::onFrame checks before
 * it hovers or clicks. While a reference is unresolved, a frame does nothing but look the
 * references up. With hand tracking off, the flags keep their last values.
 */
#include "input/ButtonPusherSwitcher.h"

#include <algorithm>
#include <cmath>

#include "core/base/Globals.h"
#include "core/framework/SceneFinder.h"
#include "engine/core/Transform.h"
#include "input/ButtonPusher.h"
#include "input/FingerTips.h"
#include "input/HandTracking.h"
#include "input/Player.h"

namespace {

float Angle(const engine::Vector3& a, const engine::Vector3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    // The result is in degrees. Rounding can push the cosine just past 1, where acos would return
    // NaN, hence the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

Tessorin::ButtonPusher* PusherOf(Hands& hands, Hand hand) {
    Tessorin::Controller* controller = hands.GetHand(hand).controller.get();
    FingerTips* tips = controller ? controller->fingerTips.get() : nullptr;
    return tips ? tips->buttonPusher() : nullptr;
}

}  // namespace

void ButtonPusherSwitcher::onFrame() {
    if (!_eyes || !_pusherLeft || !_pusherRight) {
        if (SceneFinder* finder = SceneFinder::I())
            if (Player* player = finder->player().get()) {
                _eyes = player->cameraRig.head;
                if (Hands* hands = player->hands.get()) {
                    _pusherLeft = PusherOf(*hands, Hand::left);
                    _pusherRight = PusherOf(*hands, Hand::right);
                }
            }
        // Returns even when the lookup succeeded, so the first decision falls on a later frame.
        return;
    }
    const HandTracking* ht = HandTracking::I();
    if (!ht || !ht->IsActive()) return;
    const engine::Vector3 eyes = _eyes->position();
    const engine::Vector3 gaze = _eyes->forward();
    Tessorin::ButtonPusher& left = *_pusherLeft;
    Tessorin::ButtonPusher& right = *_pusherRight;
    _angleLeft = Angle(left.GetInteractionPoint() - eyes, gaze);
    _angleRight = Angle(right.GetInteractionPoint() - eyes, gaze);
    _orientationLeft = Angle(left.GetCastDirection(), left.transform().up());
    // The right hand's up axis is negated and the left's is not, so one limit serves both hands.
    _orientationRight = Angle(right.GetCastDirection(), -right.transform().up());
    // Both limits are exclusive: a fingertip 30 degrees off the gaze passes the first test, one at
    // exactly 45 does not.
    left.active = _angleLeft < MinEyeFingerAngle && _orientationLeft < Globals::MinFingerButtonAngle;
    right.active = _angleRight < MinEyeFingerAngle && _orientationRight < Globals::MinFingerButtonAngle;
}
