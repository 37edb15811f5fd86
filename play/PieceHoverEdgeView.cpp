/*
 * Collects hover and grab events into two flags, and onFrame shows the outline while either is
 * set, so letting go of a piece that is still hovered keeps it visible. The thickness animation
 * runs beside this as a routine that touches the edge thickness alone. A release does not stop it;
 * it runs out by itself.
 */
#include "play/PieceHoverEdgeView.h"

#include "engine/core/World.h"
#include "input/HandTracking.h"
#include "interaction/CursorInteractions.h"
#include "play/GrabAction.h"
#include "play/PieceView.h"

void PieceHoverEdgeView::onStarted() {
    _pieceView = getComponent<PieceView>();
    using Data = Tessorin::InteractionData;
    if (Tessorin::CursorInteractions* listener = _interactions.get()) {
        connections() += listener->OnHoverOn.subscribe([this](const Data& d) { SetHovering(d, true); });
        connections() += listener->OnHoverOff.subscribe([this](const Data& d) { SetHovering(d, false); });
    }
    if (GrabAction* grab = _grabAction.get()) {
        connections() += grab->OnGrab.subscribe([this](const Data& d) { SetGrabbing(d, true); });
        connections() += grab->OnRelease.subscribe([this](const Data&) { _grabbed = false; });
    }
    if (engine::SceneObject* edges = _edgeWrapper.get()) edges->setActive(false);
}

void PieceHoverEdgeView::SetHovering(const Tessorin::InteractionData&, bool value) { _hovered = value; }

void PieceHoverEdgeView::SetGrabbing(const Tessorin::InteractionData&, bool value) {
    const HandTracking* tracking = HandTracking::I();
    // _grabbed still holds the old value here, so a repeated grab event does not restart the
    // curve.
    if (value && !_grabbed && tracking && tracking->IsActive()) {
        // A new grab within the duration would otherwise leave two routines writing the thickness
        // in turn.
        stopAllRoutines();
        startRoutine(GrabAnimation());
    }
    _grabbed = value;
}

void PieceHoverEdgeView::onFrame() {
    engine::SceneObject* edges = _edgeWrapper.get();
    const bool shown = _grabbed || _hovered;
    if (edges && edges->activeSelf() != shown) edges->setActive(shown);
}

engine::Routine PieceHoverEdgeView::GrabAnimation() {
    const float start = world().clock().unscaledTime();
    for (;;) {
        PieceView* view = _pieceView.get();
        if (!view) co_return;
        const float t = world().clock().unscaledTime() - start;
        if (t > _grabAnimationDuration) break;
        view->SetEdgeThickness(_grabAnimation.Evaluate(t / _grabAnimationDuration) * EdgeThickness);
        co_await engine::next_frame();
    }
    // Needed because the last sample usually falls short of the curve's end, and the curve need
    // not end at 1.
    if (PieceView* view = _pieceView.get()) view->SetEdgeThickness(EdgeThickness);
}
