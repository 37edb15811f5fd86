/*
 * Computes the grabber anchor's place in the parent's space and uses it in two ways.
 * GrabPointPosition applies it at set-up and on a few state events, while
 * HandInteractionpointPlacer writes its position every frame and asks the GrabPointPosition on its
 * own object for the anchor when hands are not tracked. Both write local positions.
 */
#include "input/GrabPointPosition.h"

#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "platform/headset/TrackedHand.h"

engine::Vector3 GrabPointPosition::GetGrabPointPosition() const {
    const engine::Transform* parent = transform().parent();
    const Tessorin::Controller* c = controller.get();
    const engine::Transform* grabber = c ? c->anchors.grabber.get() : nullptr;
    // Also zero without a controller or grabber anchor, which puts the object on its parent's
    // origin.
    if (!parent || !grabber) return engine::Vector3(0.f);
    return parent->inverseTransformPoint(grabber->position());
}

void GrabPointPosition::SetGrabPointPosition() { transform().setLocalPosition(GetGrabPointPosition()); }

void GrabPointPosition::ForceSetup() {
    // Placed before the state is looked up, so the position is set even when there is no state to
    // subscribe to.
    SetGrabPointPosition();
    State* s = state();
    if (!s) return;
    auto again = [this] { SetGrabPointPosition(); };
    connections() += s->gameState.onSetupFinished.subscribe(again);
    connections() += s->settings.colorTheme.OnChanged.subscribe(again);
    connections() += s->settings.passthrough.OnChanged.subscribe(again);
}

void HandInteractionpointPlacer::Setup(Hand hand) {
    _hand = hand;
    _grabPointPosition = object().getComponent<GrabPointPosition>();
    _pointRenderer = object().getComponentInChildren<engine::Renderer>(true);
    // Comes after the lookups, because it opens the way for onFrame, which uses them.
    SetupableBehaviour::Setup();
}

void HandInteractionpointPlacer::onFrame() {
    if (!IsSetup()) return;
    const HandTracking* tracking = HandTracking::I();
    if (tracking && tracking->IsActive()) {
        const auto sdkHand = platform::TrackedHand::of(_hand == Hand::right ? platform::Side::Right : platform::Side::Left);
        const bool valid = sdkHand.isTracked() && !sdkHand.isSystemGestureInProgress() && sdkHand.isPointerPoseValid();
        // An invalid pose leaves the target alone, so the object waits at its last place instead
        // of jumping.
        if (valid) {
            const engine::Transform* parent = transform().parent();
            const engine::Vector3 p = sdkHand.pointerPose().position;
            // The target is written as a local position below, so the pose is converted first;
            // without a parent the two spaces are the same.
            _targetPosition = parent ? parent->inverseTransformPoint(p) : p;
        }
        if (engine::Renderer* point = _pointRenderer.get()) point->setEnabled(valid);
    } else if (const GrabPointPosition* grabPoint = _grabPointPosition.get()) {
        _targetPosition = grabPoint->GetGrabPointPosition();
    }
    transform().setLocalPosition(_targetPosition);
}
