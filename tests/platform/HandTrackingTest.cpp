/*
 * Scripts simulated hands and reads them back through TrackedHand, for pinches, confidences and
 * tracking state, and through HandSkeleton, for bone positions. As with controllers, a scripted
 * change shows after the next update(). Handles, skeleton references and bone pointers are fetched
 * once and read again after later changes, so they must give current values and not a snapshot.
 * The skeleton tests judge the pose by positions alone, from which they work out directions and
 * bend angles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/HandSkeleton.h"
#include "platform/headset/TrackedHand.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

namespace {

// Starts in hand mode, so hands are tracked from the first update; the default configuration
// starts without hand tracking.
HeadsetConfig hands() {
    HeadsetConfig c;
    c.inputMode = InputMode::Hands;
    return c;
}

// Gets the angle from the dot product over the lengths. Rounding can push the quotient just past 1
// for parallel vectors, where acos would return NaN, hence the clamp. Neither vector may have zero
// length, as the division would give NaN too.
float angleDegrees(engine::Vector3 a, engine::Vector3 b) {
    const float d = glm::dot(a, b) / std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    return glm::degrees(std::acos(std::clamp(d, -1.0f, 1.0f)));
}

}  // namespace

TEST(TrackedHands, PinchBeginsAndEndsOnFrames) {
    SimulatedPlatform sim(hands());
    sim->update();
    // Taken once and used for the whole test: the handle follows the hand from frame to frame.
    const TrackedHand right = TrackedHand::of(Side::Right);
    EXPECT_FALSE(right.isPinching(HandFinger::Index));

    sim->pinch(Side::Right, HandFinger::Index, 0.9f);
    EXPECT_FALSE(right.isPinching(HandFinger::Index)) << "shows from the next frame";
    sim->update();
    EXPECT_TRUE(right.isPinching(HandFinger::Index));
    EXPECT_FLOAT_EQ(right.pinchStrength(HandFinger::Index), 0.9f);
    // The pinch must stay with its finger and its hand; neither the middle finger nor the left
    // hand may pick it up.
    EXPECT_FALSE(right.isPinching(HandFinger::Middle));
    EXPECT_FALSE(TrackedHand::of(Side::Left).isPinching(HandFinger::Index));

    sim->update();
    EXPECT_TRUE(right.isPinching(HandFinger::Index)) << "a pinch holds across frames";

    sim->releasePinch(Side::Right, HandFinger::Index);
    sim->update();
    EXPECT_FALSE(right.isPinching(HandFinger::Index));
    EXPECT_FLOAT_EQ(right.pinchStrength(HandFinger::Index), 0.0f);
}

TEST(TrackedHands, TrackingTurnsOnAndOffWithTheInputMode) {
    SimulatedPlatform sim;
    sim->update();
    EXPECT_FALSE(TrackedHand::handTrackingEnabled());
    EXPECT_FALSE(TrackedHand::of(Side::Left).isTracked());
    EXPECT_FALSE(HandSkeleton::of(Side::Left).isInitialized());

    // Scripted while controllers are in use. The pinch is kept and takes effect once the hands
    // come on, without being repeated.
    sim->pinch(Side::Left, HandFinger::Index);
    sim->useHands();
    sim->update();
    EXPECT_TRUE(TrackedHand::handTrackingEnabled());
    EXPECT_TRUE(TrackedHand::of(Side::Left).isTracked());
    EXPECT_TRUE(TrackedHand::of(Side::Left).isPinching(HandFinger::Index));
    EXPECT_TRUE(HandSkeleton::of(Side::Left).isInitialized());

    sim->useControllers();
    sim->update();
    EXPECT_FALSE(TrackedHand::handTrackingEnabled());
    EXPECT_FALSE(TrackedHand::of(Side::Left).isTracked());
    EXPECT_FALSE(TrackedHand::of(Side::Left).isPinching(HandFinger::Index)) << "an untracked hand pinches nothing";
    // Having a skeleton therefore says nothing about the hand being tracked now; use isTracked()
    // for that.
    EXPECT_TRUE(HandSkeleton::of(Side::Left).isInitialized()) << "initialised once, for good";
    TrackedHand::State state;
    EXPECT_FALSE(TrackedHand::tryGetHandState(Side::Left, state));
}

TEST(TrackedHands, ConfidencesGestureScaleAndLostHand) {
    SimulatedPlatform sim(hands());
    // Hand and finger confidence are separate: with the hand and the thumb both low, the index
    // finger still reports high.
    sim->setHandConfidence(Side::Left, TrackingConfidence::Low);
    sim->setFingerConfidence(Side::Left, HandFinger::Thumb, TrackingConfidence::Low);
    sim->setSystemGesture(Side::Right, true);
    sim->setHandScale(Side::Right, 1.08f);
    sim->update();
    const TrackedHand left = TrackedHand::of(Side::Left), right = TrackedHand::of(Side::Right);
    EXPECT_EQ(left.handConfidence(), TrackingConfidence::Low);
    EXPECT_EQ(left.fingerConfidence(HandFinger::Thumb), TrackingConfidence::Low);
    EXPECT_EQ(left.fingerConfidence(HandFinger::Index), TrackingConfidence::High);
    EXPECT_EQ(right.handConfidence(), TrackingConfidence::High);
    EXPECT_TRUE(right.isSystemGestureInProgress());
    TrackedHand::State state;
    ASSERT_TRUE(TrackedHand::tryGetHandState(Side::Right, state));
    EXPECT_FLOAT_EQ(state.handScale, 1.08f);

    // The gesture is still switched on in the script, but losing the hand hides it along with the
    // pointer pose and the hand state.
    sim->setHandTracked(Side::Right, false);
    sim->update();
    EXPECT_FALSE(right.isTracked());
    EXPECT_FALSE(right.isPointerPoseValid());
    EXPECT_FALSE(right.isSystemGestureInProgress());
    EXPECT_FALSE(TrackedHand::tryGetHandState(Side::Right, state));
    EXPECT_TRUE(TrackedHand::handTrackingEnabled()) << "one lost hand leaves hand tracking on";
}

TEST(HandSkeleton, BonesFollowTheWristAsATree) {
    SimulatedPlatform sim(hands());
    // A quarter turn about +y takes forward, (0, 0, 1), to (1, 0, 0), so a wrong rotation shows up
    // as a tip displaced along another axis.
    const Pose wrist{{0.1f, 1.0f, 0.4f}, glm::angleAxis(glm::radians(90.0f), engine::Vector3(0, 1, 0))};
    sim->setHandPose(Side::Right, wrist);
    sim->update();
    const HandSkeleton& skeleton = HandSkeleton::of(Side::Right);
    // An id without a bone gives null, so the result of bone() has to be checked before use.
    ASSERT_EQ(skeleton.bone(SkeletonBoneId::Invalid), nullptr);
    const BoneNode* root = skeleton.bone(SkeletonBoneId::WristRoot);
    const BoneNode* tip = skeleton.bone(SkeletonBoneId::IndexTip);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(tip->parent()->id(), SkeletonBoneId::Index3);
    // The position in bones() equals the numeric value of the id, so the array can be indexed by
    // id; reordering either one would break that.
    for (int i = 0; i < SkeletonBoneCount; ++i) EXPECT_EQ(static_cast<int>(skeleton.bones()[i].id()), i);

    EXPECT_NEAR(glm::distance(root->position(), wrist.position), 0.0f, 1e-6f);
    // Fingers point along the hand's forward axis, turned with the wrist to +x.
    EXPECT_GT(tip->position().x - wrist.position.x, 0.1f);

    // An origin (the rig's pose) moves every bone with it.
    const engine::Vector3 before = tip->position();
    // No update follows: the new origin has to show at once through the `tip` pointer fetched
    // earlier. `before` is a copy and keeps the old position.
    HandSkeleton::of(Side::Right).setOrigin({{0.0f, 0.0f, 2.0f}, {1, 0, 0, 0}});
    EXPECT_NEAR(glm::distance(tip->position(), before + engine::Vector3(0, 0, 2.0f)), 0.0f, 1e-5f);
}

TEST(HandSkeleton, CurlBendsTheFingerJoints) {
    SimulatedPlatform sim(hands());
    sim->update();
    const HandSkeleton& s = HandSkeleton::of(Side::Left);
    // Measures the bend at joint b as the angle between the segments a-b and b-c. Both point
    // toward the tip, so a straight finger gives 0 degrees and not 180.
    auto bendAt = [&](SkeletonBoneId a, SkeletonBoneId b, SkeletonBoneId c) {
        const engine::Vector3 pa = s.bone(a)->position(), pb = s.bone(b)->position(), pc = s.bone(c)->position();
        return angleDegrees(pb - pa, pc - pb);
    };
    EXPECT_NEAR(bendAt(SkeletonBoneId::Index1, SkeletonBoneId::Index2, SkeletonBoneId::Index3), 0.0f, 0.5f);

    // The curl applies in full to each joint and is not shared out: both joints measured below
    // read 70 degrees, not 35.
    sim->setFingerCurl(Side::Left, HandFinger::Index, 70.0f);
    sim->update();
    EXPECT_NEAR(bendAt(SkeletonBoneId::Index1, SkeletonBoneId::Index2, SkeletonBoneId::Index3), 70.0f, 0.5f);
    EXPECT_NEAR(bendAt(SkeletonBoneId::Index2, SkeletonBoneId::Index3, SkeletonBoneId::IndexTip), 70.0f, 0.5f);
    // The tip curls toward the palm (down, for a palm-down hand).
    EXPECT_LT(s.bone(SkeletonBoneId::IndexTip)->position().y, s.bone(SkeletonBoneId::Index1)->position().y);
}

TEST(HandSkeleton, LeftAndRightAreMirrored) {
    SimulatedPlatform sim(hands());
    // Both wrists get the same pose, so the wrist positions cannot hide the symmetry and the thumb
    // tips can be compared directly: they differ in the sign of x.
    const Pose atOrigin{};
    sim->setHandPose(Side::Left, atOrigin);
    sim->setHandPose(Side::Right, atOrigin);
    sim->update();
    const engine::Vector3 l = HandSkeleton::of(Side::Left).bone(SkeletonBoneId::ThumbTip)->position();
    const engine::Vector3 r = HandSkeleton::of(Side::Right).bone(SkeletonBoneId::ThumbTip)->position();
    EXPECT_GT(l.x, 0.0f) << "palm down, a left thumb points right";
    EXPECT_LT(r.x, 0.0f);
    EXPECT_FLOAT_EQ(l.x, -r.x);
}
