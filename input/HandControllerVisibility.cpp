/*
 * Decides on each change of input whether the object should show, and puts off a hide that would
 * come in the middle of a grab. The decision and the delayed hide meet in _disableWhenPossible.
 */
#include "input/HandControllerVisibility.h"

#include "core/util/MethodHandler.h"
#include "engine/core/SceneObject.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/PlayerHands.h"

void HandControllerVisibility::ForceSetup() {
    if (!_controller) _controller = PlayerHands::ControllerOf(hand);
    HandTracking* tracking = HandTracking::I();
    // Without hand tracking the object keeps the active state it already has.
    if (!tracking) return;
    connections() += SubscribeMethod(tracking->OnActiveChanged, this, &HandControllerVisibility::OnHandTrackingChanged);
    // Hand tracking may have come on before the set-up.
    OnHandTrackingChanged(tracking->IsActive());
}

void HandControllerVisibility::OnHandTrackingChanged(bool active) {
    const bool wanted = (active && visibleWithHands) || (!active && visibleWithControllers);
    engine::SceneObject& o = object();
    if (wanted) {
        // Cancels a waiting hide. If the input changes and changes back while a piece is held,
        // onFrame would otherwise hide an object that is wanted again.
        _disableWhenPossible = false;
        if (!o.activeSelf()) o.setActive(true);
    } else if (o.activeSelf()) {
        if (_controller && _controller->IsGrabbingPiece())
            _disableWhenPossible = true;
        else
            o.setActive(false);
    }
}

void HandControllerVisibility::onFrame() {
    if (!IsSetup() || !_disableWhenPossible) return;
    if (_controller && _controller->IsGrabbingPiece()) return;
    _disableWhenPossible = false;
    object().setActive(false);
}
