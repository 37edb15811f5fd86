/*
 * Moves the puzzle's anchor by what the holding hands did since the last recorded frame. One hand
 * drags it and turns it about itself; two hands drag it by their midpoint and turn it with the
 * line between them and with their blended rotation. Restricting rotation to the y axis leaves
 * only the two-handed turn about world up. The previous poses are shared by these steps, so they
 * are overwritten only once the steps are done.
 */
#include "play/PuzzleMovement.h"

#include "core/base/TransformUtils.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "input/Controller.h"
#include "input/Hands.h"
#include "input/Player.h"
#include "play/PuzzleGrabInput.h"

void PuzzleMovement::ForceSetup() {
    if (const SceneFinder* finder = SceneFinder::I()) _player = finder->player();
}

void PuzzleMovement::setRestrictRotationToYAxis(bool value) {
    // The restriction only prevents new tilt, so tilt already present is removed here. Switching
    // it off leaves the orientation alone.
    if (value) RotateUp();
    _restrictRotationToYAxis = value;
}

void PuzzleMovement::TranslatePuzzle(const engine::Vector3& translate) {
    if (engine::Transform* a = puzzleAnchor.get()) a->setPosition(a->position() + translate);
}

void PuzzleMovement::RotateAlongY(float deg) {
    if (engine::Transform* a = puzzleAnchor.get())
        a->setRotation(engine::normalized(a->rotation() * engine::angleAxis(deg, engine::Vec3::up)));
}

void PuzzleMovement::Recenter() {
    if (engine::Transform* a = puzzleAnchor.get()) TransformUtils::ResetTransform(*a);
}

void PuzzleMovement::RotateAround(engine::Transform& t, const engine::Vector3& center, const engine::Quaternion& rotation) {
    // With the centre at (1, 0, 0), a half turn about y takes an anchor at (2, 0, 0) to the
    // origin. Normalizing stops rounding errors from building up over many frames.
    t.setPositionAndRotation(center + rotation * (t.position() - center), engine::normalized(rotation * t.rotation()));
}

void PuzzleMovement::RotateUp() {
    engine::Transform* a = puzzleAnchor.get();
    if (!IsSetup() || !a) return;
    // Applies the shortest turn that takes the anchor's up to world up.
    a->setRotation(engine::normalized(engine::fromToRotation(a->up(), engine::Vec3::up) * a->rotation()));
}

Tessorin::Controller* PuzzleMovement::ControllerOf(Hand hand) const {
    Player* player = _player.get();
    Hands* hands = player ? player->hands.get() : nullptr;
    // The player's hands take precedence: if they exist but have no controller, the result is null
    // and the scene references are not tried.
    if (hands) return hands->GetHand(hand).controller.get();
    return hand == Hand::left ? left.get() : right.get();
}

bool PuzzleMovement::GrabbingPuzzle(Hand hand) {
    Tessorin::Controller* c = ControllerOf(hand);
    if (!c) return false;
    const PuzzleGrabInput* input = puzzleGrabInput.get();
    // Creating and holding a piece both outrank holding the puzzle, even if the grab input reports
    // a hold.
    const bool grabbing = !c->IsCreating() && !c->IsGrabbingPiece() && input && input->GrabbingPuzzle(hand);
    // The result is also written to the controller, so this must run for both hands each frame,
    // whichever of them moves the puzzle.
    c->SetGrabbingPuzzle(grabbing);
    return grabbing;
}

void PuzzleMovement::onFrame() {
    State* s = state();
    if (!IsSetup() || !s || !s->input.transformEnabled()) return;
    // No real poses are recorded yet, so a difference taken now would make the puzzle jump.
    if (_firstframe) {
        _firstframe = false;
        UpdatePrevPos();
        return;
    }
    const bool l = GrabbingPuzzle(Hand::left);
    const bool r = GrabbingPuzzle(Hand::right);
    const engine::Transform* pl = ControllerOf(Hand::left) ? ControllerOf(Hand::left)->GetInteractionPoint() : nullptr;
    const engine::Transform* pr = ControllerOf(Hand::right) ? ControllerOf(Hand::right)->GetInteractionPoint() : nullptr;
    if (l != r) {
        const engine::Transform* p = l ? pl : pr;
        if (p) {
            HandleDrag(p->position(), l ? prevPosL : prevPosR);
            if (!_restrictRotationToYAxis) HandleSingleRot(p->position(), p->rotation(), l ? prevRotL : prevRotR);
        }
    } else if (l && r && pl && pr) {
        const engine::Vector3 posL = pl->position(), posR = pr->position();
        // If one hand moves 0.1 and the other stays, the puzzle moves 0.05. The drag comes first,
        // so the turns below pivot on the midpoint it has been carried to.
        HandleDrag((posL + posR) * 0.5f, (prevPosL + prevPosR) * 0.5f);
        HandleRotation(posL, posR);
        if (!_restrictRotationToYAxis)
            HandleSingleRot((posL + posR) * 0.5f, engine::slerp(pl->rotation(), pr->rotation(), 0.5f),
                            engine::slerp(prevRotL, prevRotR, 0.5f));
    }
    // Also runs while no hand holds the puzzle, so a new hold starts from the last frame's pose
    // and not from where the previous hold ended.
    UpdatePrevPos();
}

void PuzzleMovement::HandleDrag(const engine::Vector3& pos, const engine::Vector3& prevPos) {
    TranslatePuzzle(pos - prevPos);
}

void PuzzleMovement::HandleSingleRot(const engine::Vector3& center, const engine::Quaternion& rot,
                                     const engine::Quaternion& prevRot) {
    engine::Transform* a = puzzleAnchor.get();
    if (!a) return;
    // The world-space turn that leads from the previous rotation to the current one.
    engine::Quaternion delta = engine::normalized(rot * engine::inverse(prevRot));
    // q and -q are the same turn; the one with w >= 0 gives the angle in [0, 180], so a small
    // turn is never read as one near 360 and dropped.
    if (delta.w < 0.0f) delta = -delta;
    float angle = 0.0f;
    engine::Vector3 axis{0.0f};
    engine::toAngleAxis(delta, angle, axis);
    // A larger turn is dropped whole, not cut down to the limit; the drag already applied stays.
    if (angle > MaxTurnPerFrame) return;
    RotateAround(*a, center, engine::angleAxis(angle, axis));
}

void PuzzleMovement::HandleRotation(const engine::Vector3& posL, const engine::Vector3& posR) {
    engine::Transform* a = puzzleAnchor.get();
    if (!a) return;
    engine::Vector3 c = posL - posR;
    engine::Vector3 p = prevPosL - prevPosR;
    // Removing the height makes raising one hand above the other cause no tilt.
    if (_restrictRotationToYAxis) {
        c = engine::projectOnPlane(c, engine::Vec3::up);
        p = engine::projectOnPlane(p, engine::Vec3::up);
    }
    const float angle = engine::angle(p, c);
    // The cross product gives the axis that turns the old line onto the new one: from (1, 0, 0) to
    // (0, 0, -1) it is +y with an angle of 90 degrees. Only directions count, so moving the hands
    // apart has no effect here.
    const engine::Vector3 axis = glm::cross(p, c);
    // Parallel or opposite lines, or hands at the same point, give no axis to turn about.
    if (angle == 0.0f || engine::sqrMagnitude(axis) == 0.0f) return;
    RotateAround(*a, (posL + posR) * 0.5f, engine::angleAxis(angle, axis));
}

void PuzzleMovement::UpdatePrevPos() {
    // A hand without a controller or interaction point keeps the pose recorded last.
    if (const Tessorin::Controller* c = ControllerOf(Hand::left))
        if (const engine::Transform* p = c->GetInteractionPoint()) {
            prevPosL = p->position();
            prevRotL = p->rotation();
        }
    if (const Tessorin::Controller* c = ControllerOf(Hand::right))
        if (const engine::Transform* p = c->GetInteractionPoint()) {
            prevPosR = p->position();
            prevRotR = p->rotation();
        }
}
