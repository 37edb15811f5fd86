/*
 * Answers questions about a hand from the back end's current frame, picked by side. Nothing is
 * cached in the handle, so two calls on either side of a headset update can differ. Confidences
 * fall back to Low for an untracked hand, while pinches, poses and scale come back as the frame
 * holds them, so check isTracked() first where that matters.
 */
#include "platform/headset/TrackedHand.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

namespace {
const HandFrame& frameOf(Side side) { return installed<HeadsetBackend>().state().current.hands[static_cast<int>(side)]; }
// Gives -1 for a value outside 0 to FingerCount - 1, which keeps the callers from indexing past
// the per-finger arrays.
int fingerIndex(HandFinger finger) {
    const int f = static_cast<int>(finger);
    return f >= 0 && f < FingerCount ? f : -1;
}
}  // namespace

bool TrackedHand::handTrackingEnabled() { return installed<HeadsetBackend>().state().current.handTracking; }

bool TrackedHand::isTracked() const { return frameOf(_side).tracked; }
bool TrackedHand::isSystemGestureInProgress() const { return frameOf(_side).systemGesture; }

TrackingConfidence TrackedHand::handConfidence() const {
    const HandFrame& h = frameOf(_side);
    return h.tracked ? h.confidence : TrackingConfidence::Low;
}

TrackingConfidence TrackedHand::fingerConfidence(HandFinger finger) const {
    const HandFrame& h = frameOf(_side);
    const int f = fingerIndex(finger);
    // A bad finger reads as Low, the same as an untracked hand.
    return h.tracked && f >= 0 ? h.fingerConfidence[f] : TrackingConfidence::Low;
}

bool TrackedHand::isPinching(HandFinger finger) const {
    const int f = fingerIndex(finger);
    return f >= 0 && frameOf(_side).pinching[f];
}

float TrackedHand::pinchStrength(HandFinger finger) const {
    const int f = fingerIndex(finger);
    return f >= 0 ? frameOf(_side).pinchStrength[f] : 0.0f;
}

bool TrackedHand::isPointerPoseValid() const { return frameOf(_side).tracked; }

// The pointer leaves the hand a little ahead of the wrist, along the hand's forward axis.
Pose TrackedHand::pointerPose() const {
    const HandFrame& h = frameOf(_side);
    Pose p = h.root;
    // The offset is turned by the root's rotation first. With no rotation and the root at (0, 1,
    // 0), the pointer starts at (0, 1, 0.08); the rotation itself is kept.
    p.position += h.root.rotation * engine::Vector3(0.0f, 0.0f, 0.08f);
    return p;
}

Pose TrackedHand::rootPose() const { return frameOf(_side).root; }
float TrackedHand::handScale() const { return frameOf(_side).scale; }

bool TrackedHand::tryGetHandState(Side side, State& out) {
    // On either false return `out` is left untouched, so a caller's earlier values survive.
    if (!handTrackingEnabled()) return false;
    const HandFrame& h = frameOf(side);
    if (!h.tracked) return false;
    out.root = h.root;
    out.handScale = h.scale;
    return true;
}

}  // namespace platform
