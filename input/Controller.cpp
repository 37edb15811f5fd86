/*
 * Picks the hand's interaction point by input mode and builds on it both the test for nearby
 * pieces and the pose of the motion tracker. It also shows, hides and flashes the controller
 * model, where hiding overrides a delayed show that is still waiting.
 */
#include "input/Controller.h"

#include "core/state/State.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "input/HandTracking.h"
#include "input/InputManager.h"
#include "input/MotionValues.h"

namespace Tessorin {

// The mode is checked on each call, so a switch between controllers and hands takes effect at
// once. The result can be null, which the callers here test for.
engine::Transform* Controller::GetInteractionPoint() const {
    const HandTracking* ht = HandTracking::I();
    return ht && ht->IsActive() ? interactionPointHt.get() : point.get();
}

void Controller::ShowControllerModel() {
    if (engine::SceneObject* model = controllerModel.get()) model->setActive(true);
}

namespace {
engine::Routine ShowAfter(Controller& controller, float delay) {
    co_await engine::wait_seconds(delay);
    controller.ShowControllerModel();
}
}  // namespace

void Controller::ShowControllerModelWithDelay(float delay) { startRoutine(ShowAfter(*this, delay)); }

void Controller::HideControllerModel() {
    // Stopping the routines first keeps a pending ShowAfter from bringing the model back after it
    // was hidden.
    stopAllRoutines();
    if (engine::SceneObject* model = controllerModel.get()) model->setActive(false);
}

void Controller::Flash(const std::string& state) {
    engine::Animator* animator = controllerAnimator.get();
    if (!animator) return;
    animator->stop();
    animator->play(state);
}

void Controller::FlashGrip() { Flash(grabAnim); }
void Controller::FlashTrigger() { Flash(triggerAnim); }

bool Controller::InProximityToPiece() {
    const engine::Transform* p = GetInteractionPoint();
    if (!p) return false;
    const int layer = world().layers().layer("Piece");
    // An unknown layer is negative, and shifting by it would be undefined.
    if (layer < 0) return false;
    _pieces[0] = nullptr;
    // Only the number of overlaps decides the answer, so one piece within the radius is enough.
    return engine::Physics::of(world()).overlapSphere(p->position(), PieceProximityCheckRadius, _pieces,
                                                      1u << layer) > 0;
}

void Controller::onFrame() {
    engine::Transform* p = GetInteractionPoint();
    MotionValues* tracker = motion.get();
    if (!p || !tracker) return;
    // The position follows even before Setup, while the rotation needs Setup because the check
    // below reads the state.
    tracker->transform().setPosition(p->position());
    // While the reposition control is held in a calibrated play area, the tracker keeps
    // its rotation: the play area turns by the hand's path, not its twist.
    if (!IsSetup()) return;
    InputManager* input = InputManager::I();
    // If the input manager or the state is null, the control counts as not held and the rotation
    // follows the hand.
    const bool holdingReposition = input && input->Reposition(hand) && state() && state()->calibrationModel.HasCalibrated();
    if (!holdingReposition) tracker->transform().setRotation(p->rotation());
}

}  // namespace Tessorin
