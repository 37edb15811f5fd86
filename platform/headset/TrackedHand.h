// Tracked hands of the headset SDK: whether hand tracking is the input in use, and per
// hand the tracked flag, system gesture, confidences, per-finger pinch and strength,
// pointer pose and hand scale. Reports the frame sampled by the headset's last update.
// A cheap value handle; the skeleton bones are in `HandSkeleton`.
#pragma once

#include "platform/headset/HeadsetTypes.h"

namespace platform {

class TrackedHand {
public:
    explicit TrackedHand(Side side) : _side(side) {}
    static TrackedHand of(Side side) { return TrackedHand(side); }

    // Hand tracking is on: the player uses tracked hands, not controllers.
    static bool handTrackingEnabled();

    Side side() const { return _side; }
    bool isTracked() const;
    // The player is making the headset's own menu gesture with this hand.
    bool isSystemGestureInProgress() const;
    TrackingConfidence handConfidence() const;
    TrackingConfidence fingerConfidence(HandFinger finger) const;
    bool isPinching(HandFinger finger) const;
    float pinchStrength(HandFinger finger) const;  // 0 to 1
    bool isPointerPoseValid() const;
    Pose pointerPose() const;
    // Wrist pose in tracking space.
    Pose rootPose() const;
    float handScale() const;

    // The hand's state at the render step; false while hand tracking is off or the hand
    // is not tracked.
    struct State {
        Pose root;
        float handScale = 1.0f;
    };
    static bool tryGetHandState(Side side, State& out);

private:
    Side _side;
};

}  // namespace platform
