#include "play/GrabAction.h"

#include "core/state/State.h"
#include "input/Controller.h"
#include "interaction/IGrabber.h"
#include "interaction/InteractionListener.h"

bool GrabAction::HasFocus() {
    State* s = state();
    return !s || s->gameState.hasFocus();
}

void GrabAction::Grab(const Tessorin::InteractionData& data) {
    if (_grabbed && _hasLastData)  // a hand-over: the first hand no longer holds it
        if (Tessorin::Controller* c = _lastInteractionData.controller.get()) c->SetGrabbingPiece(false);
    if (Tessorin::Controller* c = data.controller.get()) c->SetGrabbingPiece(true);
    _lastInteractionData = data;
    _hasLastData = true;
    DoGrab(data);
    _grabbed = true;
    OnGrab.fire(data);
}

void GrabAction::Release(const Tessorin::InteractionData& data, bool fireEvent) {
    if (!_grabbed || data.grabber.get() != _lastInteractionData.grabber.get() || !HasFocus()) return;
    _grabbed = false;
    if (Tessorin::Controller* c = data.controller.get()) c->SetGrabbingPiece(false);
    DoRelease(data);
    if (fireEvent) OnRelease.fire(data);
}

void GrabAction::ForceRelease(bool fireEvent) {
    if (_grabbed && _hasLastData) Release(_lastInteractionData, fireEvent);
}

void GrabAction::ReleaseOnFocusGained(bool focus) {
    if (focus && _grabbed) Release(_lastInteractionData, true);
}

void GrabAction::onCreated() {
    if (Tessorin::InteractionListener* listener = _cursorInteractions.get()) {
        connections() += listener->OnClickDown.subscribe([this](const Tessorin::InteractionData& d) { Grab(d); });
        connections() += listener->OnClickUp.subscribe([this](const Tessorin::InteractionData& d) { Release(d, true); });
    }
}

void GrabAction::onStarted() {
    if (State* s = state()) connections() += s->gameState.focusChanged.subscribe([this](bool f) { ReleaseOnFocusGained(f); });
}

void GrabAction::onDisabled() {
    if (_grabbed) Release(_lastInteractionData, true);
}
