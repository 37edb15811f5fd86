/*
 * Merges hand-tracking pinches into the controller answers of OculusInput. The trigger is held
 * when either one holds it, and the frame step turns that merged level into one-frame edges for
 * each hand. The edge queries read what the last frame step stored and add the controller's own
 * edges.
 */
#include "input/OculusHandInput.h"

#include "core/base/Globals.h"
#include "input/HandTracking.h"
#include "platform/headset/TrackedHand.h"

namespace {
platform::TrackedHand Sdk(Hand hand) {
    return platform::TrackedHand::of(hand == Hand::right ? platform::Side::Right : platform::Side::Left);
}
}  // namespace

bool OculusHandInput::HandCanTrack(Hand hand) const {
    const platform::TrackedHand h = Sdk(hand);
    return h.isTracked() && !h.isSystemGestureInProgress();
}

// Without a HandTracking instance nothing pinches. Whether the hand is usable is not tested here;
// Trigger adds that test itself.
bool OculusHandInput::FingerPinching(Hand hand, Finger finger) const {
    HandTracking* ht = HandTracking::I();
    return ht && ht->IsPinching(hand, finger);
}

bool OculusHandInput::Trigger(Hand hand) {
    const bool controller = OculusInput::Trigger(hand);
    return (HandCanTrack(hand) && FingerPinching(hand, Finger::index)) || controller;
}

bool OculusHandInput::TriggerDown(Hand hand) { return _edges[Index(hand)].downThisFrame || OculusInput::TriggerDown(hand); }
bool OculusHandInput::TriggerUp(Hand hand) { return _edges[Index(hand)].upThisFrame || OculusInput::TriggerUp(hand); }

bool OculusHandInput::SecondaryButtonDown(Hand hand) {
    HandTracking* ht = HandTracking::I();
    // While hand tracking is active the ring pinch alone decides, and the controller's button is
    // not asked.
    if (ht && ht->IsActive()) return ht->PinchDown(hand, Finger::ring);
    return OculusInput::SecondaryButtonDown(hand);
}

bool OculusHandInput::OneOrMoreFingersPinching(Hand hand) const {
    return FingerPinching(hand, Finger::index) || FingerPinching(hand, Finger::middle);
}

bool OculusHandInput::FingerNearPinch(Hand hand, Finger finger) const {
    HandTracking* ht = HandTracking::I();
    if (!ht) return false;
    // A missing bone measures -1, which is no pinch.
    const float d = ht->GetDistanceToThumb(hand, finger);
    return d >= 0.0f && d < 0.66f * Globals::GridSize;
}

bool OculusHandInput::OneOrMoreFingersNearPinching(Hand hand) const {
    return FingerNearPinch(hand, Finger::index) || FingerNearPinch(hand, Finger::middle);
}

void OculusHandInput::onFrame() {
    for (Hand hand : {Hand::left, Hand::right}) {
        Edges& e = _edges[Index(hand)];
        // The pinched flag remembers the press: the first held frame sets it and the down edge,
        // and the next held frame finds it set and clears the edge.
        if (!e.pinched && Trigger(hand)) {
            e.pinched = true;
            e.downThisFrame = true;
        } else {
            e.downThisFrame = false;
        }
        // Only a remembered press can end, so a trigger that was never held gives no up edge.
        if (e.pinched && !Trigger(hand)) {
            e.pinched = false;
            e.upThisFrame = true;
        } else {
            e.upThisFrame = false;
        }
    }
}
