/*
 * Reads the headset's poses and writes them as local poses of the rig's anchors, so the anchors
 * move along when recentring moves the root. Every write goes through Place, which decides whether
 * a pose is usable.
 */
#include "input/CameraRigTracker.h"

#include "engine/core/Transform.h"
#include "input/Finite.h"
#include "platform/headset/ControllerInput.h"
#include "platform/headset/HeadsetManager.h"
#include "platform/headset/TrackedHand.h"

namespace {
void Place(engine::Transform* t, const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Position and rotation stand or fall together: if one is invalid, neither is written.
    if (t && IsFinite(position) && IsValidRotation(rotation)) t->setLocalPositionAndRotation(position, rotation);
}
}  // namespace

void CameraRigTracker::Track() {
    const platform::Pose head = platform::HeadsetManager::headPose();
    Place(rig.head.get(), head.position, head.rotation);
    // Read once per call, so both hands take their poses from the same kind of source.
    const bool hands = platform::TrackedHand::handTrackingEnabled();
    for (platform::Side side : {platform::Side::Left, platform::Side::Right}) {
        engine::Transform* anchor = (side == platform::Side::Left ? rig.leftHand : rig.rightHand).get();
        if (hands) {
            const platform::Pose wrist = platform::TrackedHand::of(side).rootPose();
            Place(anchor, wrist.position, wrist.rotation);
            continue;
        }
        const std::uint32_t mask =
            side == platform::Side::Left ? platform::ControllerMask::Left : platform::ControllerMask::Right;
        // An unconnected controller leaves its anchor where it was, and the loop goes on to the
        // other hand.
        if (!platform::ControllerInput::isControllerConnected(mask)) continue;
        Place(anchor, platform::ControllerInput::getLocalControllerPosition(mask),
              platform::ControllerInput::getLocalControllerRotation(mask));
    }
}
