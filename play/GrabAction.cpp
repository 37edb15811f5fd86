/*
 * Keeps the record of who holds the object and passes the actual holding to DoGrab and DoRelease.
 * Listener clicks, focus changes, hand tracking changes and disabling all end up in Grab or
 * Release, and Release checks the grabber against the stored record. Grabber and action call each
 * other on release, so each clears its own held flag before calling the other.
 */
#include "play/GrabAction.h"

#include "core/state/State.h"
#include "core/facades/ISoundEffects.h"
#include "engine/physics/Rigidbody.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "interaction/IGrabber.h"
#include "interaction/InteractionListener.h"

bool GrabAction::HasFocus() {
    State* s = state();
    return !s || s->gameState.hasFocus();
}

bool GrabAction::HandTrackingActive() {
    const HandTracking* ht = HandTracking::I();
    return ht && ht->IsActive();
}

void GrabAction::Grab(const Tessorin::InteractionData& data) {
    // A hand-over: the first hand no longer holds it. The holding grabber clicking again
    // is no hand-over: told to let go of its own hold, it would drop the piece.
    if (_grabbed && _hasLastData && data.grabber.get() != _lastInteractionData.grabber.get()) {
        if (Tessorin::IGrabber* g = _lastInteractionData.grabber.get()) g->ReleaseOntoOtherGrabber();
        if (Tessorin::Controller* c = _lastInteractionData.controller.get()) c->SetGrabbingPiece(false);
    }
    if (Tessorin::Controller* c = data.controller.get()) c->SetGrabbingPiece(true);
    // Stored before DoGrab, so LastInteractionData already names the new hand there.
    _lastInteractionData = data;
    _hasLastData = true;
    DoGrab(data);
    if (HandTrackingActive())
        if (ISoundEffects* sounds = ISoundEffects::Current())
            if (engine::Rigidbody* hand = data.interactingRigidBody.get()) sounds->PlayGrabPiece(hand->position());
    _grabbed = true;
    OnGrab.fire(data);
}

void GrabAction::Release(const Tessorin::InteractionData& data, bool fireEvent) {
    // After a hand-over the record names the second grabber, so a late click up from the first
    // hand is ignored.
    if (!_grabbed || data.grabber.get() != _lastInteractionData.grabber.get() || !HasFocus()) return;
    _grabbed = false;  // first: the grabber's click up from inside ForceRelease is then ignored
    if (Tessorin::IGrabber* g = data.grabber.get()) g->ForceRelease();
    if (Tessorin::Controller* c = data.controller.get()) c->SetGrabbingPiece(false);
    DoRelease(data);
    // Fired last, when IsGrabbed is already false and the variant has done its part, so handlers
    // see the finished release.
    if (fireEvent) OnRelease.fire(data);
}

void GrabAction::ForceRelease(bool fireEvent) {
    if (_grabbed && _hasLastData) Release(_lastInteractionData, fireEvent);
}

void GrabAction::ReleaseOnFocusGained(bool focus) {
    // Release checks the focus itself, so this works only if the game state already reports focus
    // when focusChanged fires.
    if (focus && _grabbed) Release(_lastInteractionData, true);
}

void GrabAction::ReleaseOnHandTrackingChanged(bool) {
    if (_grabbed) Release(_lastInteractionData, true);
    // Runs even when nothing is held, so hovers and clicks from the previous input kind are
    // dropped as well.
    if (Tessorin::InteractionListener* listener = _cursorInteractions.get()) listener->ForceRemoveInteractions();
}

void GrabAction::onCreated() {
    if (Tessorin::InteractionListener* listener = _cursorInteractions.get()) {
        connections() += listener->OnClickDown.subscribe([this](const Tessorin::InteractionData& d) { Grab(d); });
        connections() += listener->OnClickUp.subscribe([this](const Tessorin::InteractionData& d) { Release(d, true); });
    }
}

void GrabAction::onStarted() {
    if (State* s = state()) connections() += s->gameState.focusChanged.subscribe([this](bool f) { ReleaseOnFocusGained(f); });
    if (HandTracking* ht = HandTracking::I())
        connections() += ht->OnActiveChanged.subscribe([this](bool active) { ReleaseOnHandTrackingChanged(active); });
}

void GrabAction::onDisabled() {
    // Destruction comes through here too; after a completed release the cleared flag makes the
    // second call do nothing.
    if (_grabbed) Release(_lastInteractionData, true);
}
