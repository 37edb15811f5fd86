/*
 * Places two kinds of arrow at the midpoint of a bone that both hands have. For HandMoveView a
 * game state event decides visibility and the frame step just moves the arrow; the positioner
 * leaves visibility to its owner and starts hidden.
 */
#include "input/HandMoveView.h"

#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "input/HandTracking.h"
#include "input/Player.h"
#include "input/PlayerHands.h"

namespace {

// The midpoint of a bone of both hands; false when either is missing.
bool Between(BoneId id, engine::Vector3& out) {
    HandTracking* tracking = HandTracking::I();
    engine::Transform *left = nullptr, *right = nullptr;
    // On failure the output is left unwritten, so callers must return before using it.
    if (!tracking || !tracking->TryGetBone(Hand::left, id, left) || !tracking->TryGetBone(Hand::right, id, right))
        return false;
    out = (left->position() + right->position()) * 0.5f;
    return true;
}

}  // namespace

void HandMoveView::ForceSetup() {
    // Hidden before subscribing, so the arrow does not show until the state reports the pose.
    ShowArrow(false);
    if (State* s = state())
        connections() += SubscribeMethod(s->gameState.onHandsInMovePlayareaPoseChanged, this, &HandMoveView::ShowArrow);
}

void HandMoveView::ShowArrow(bool show) {
    HandTracking* tracking = HandTracking::I();
    if (engine::SceneObject* arrow = moveArrow.get()) arrow->setActive(show && tracking && tracking->IsActive());
}

void HandMoveView::onFrame() {
    engine::SceneObject* arrow = moveArrow.get();
    engine::Vector3 middle;
    if (!arrow || !Between(BoneId::Hand_Middle2, middle)) return;
    // Visibility is not tested here, so a hidden arrow is moved along as well.
    arrow->transform().setPosition(middle);
    const engine::Transform* head = player ? player->cameraRig.head.get() : nullptr;
    if (head) arrow->transform().setRotation(engine::lookRotation(middle - head->position(), engine::Vector3(0, 1, 0)));
}

void HandMoveArrowPositioner::onFrame() {
    engine::Vector3 tips;
    if (!IsSetup() || !Between(BoneId::Hand_Middle_Tip, tips)) return;
    transform().setPosition(tips);
    // Turns the arrow's y axis onto the direction from the fingertips to the head.
    if (const engine::Transform* head = PlayerHands::Head())
        transform().setRotation(engine::fromToRotation(engine::Vector3(0, 1, 0), head->position() - tips));
}
