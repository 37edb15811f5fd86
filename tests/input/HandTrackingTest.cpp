// The hand-tracking facade over the headset's hands: confidences, pinch edges, bones,
// curls and the announcements.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/input/InputWorld.h"

using namespace test;
using platform::TrackingConfidence;

namespace {

// Asks for the index pinch edges in the frame step and the after-frame step.
struct PinchWatcher : engine::Behaviour {
    // Gets one entry per step, two per frame, in the order the steps ran.
    std::vector<std::string> seen;
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("after"); }
    void note(const char* phase) {
        HandTracking* ht = HandTracking::I();
        // Down and up are asked independently, so an entry showing both would be visible and would
        // fail the exact comparison.
        std::string s = phase;
        if (ht->PinchDown(Hand::right, Finger::index)) s += " down";
        if (ht->PinchUp(Hand::right, Finger::index)) s += " up";
        seen.push_back(s);
    }
};

}  // namespace

// The hand weighs 1.5 and thumb and index 1 each; high counts 1 and low 0.5. A low hand with high
// fingers gives (0.75 + 1 + 1) / 3.5 = 2.75 / 3.5. An untracked hand is 0 even when all its
// readings are high.
TEST(HandTracking, FrameConfidenceWeighsTheHandAndItsThumbAndIndex) {
    struct Case {
        const char* what;
        bool tracked;
        TrackingConfidence hand, thumb, index;
        float expected;
    } cases[] = {
        {"all high", true, TrackingConfidence::High, TrackingConfidence::High, TrackingConfidence::High, 1.0f},
        {"low hand, high fingers", true, TrackingConfidence::Low, TrackingConfidence::High, TrackingConfidence::High,
         2.75f / 3.5f},
        {"all low", true, TrackingConfidence::Low, TrackingConfidence::Low, TrackingConfidence::Low, 0.5f},
        {"untracked", false, TrackingConfidence::High, TrackingConfidence::High, TrackingConfidence::High, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputWorld w;
        w.sim->useHands();
        w.sim->setHandTracked(Side::Left, c.tracked);
        w.sim->setHandConfidence(Side::Left, c.hand);
        w.sim->setFingerConfidence(Side::Left, HandFinger::Thumb, c.thumb);
        w.sim->setFingerConfidence(Side::Left, HandFinger::Index, c.index);
        // All recorded frames are alike, so their mean equals the value of one frame and both
        // checks can expect the same number.
        w.frames(3);
        EXPECT_NEAR(w.provider.FrameConfidence(Hand::left), c.expected, 1e-5f);
        EXPECT_NEAR(w.tracking.GetTrackingConfidence(Hand::left), c.expected, 1e-5f);
    }
}

TEST(HandTracking, TheTrackingConfidenceIsTheMeanOfTheLast20Frames) {
    InputWorld w;
    // An empty window gives 0 and not the undefined result of dividing by no frames.
    EXPECT_EQ(w.tracking.GetTrackingConfidence(Hand::right), 0.0f);  // nothing recorded yet
    w.sim->useHands();
    // More than 20 frames, so the window is full and each further frame pushes out the oldest.
    w.frames(25);
    EXPECT_FLOAT_EQ(w.tracking.GetTrackingConfidence(Hand::right), 1.0f);
    // The hand is lost while tracking stays on: zeros enter, and the mean falls to 0 over 20 frames.
    w.sim->setHandTracked(Side::Right, false);
    w.frames(5);
    // Five zeros have replaced five ones: 15 of the 20 entries are still 1.
    EXPECT_NEAR(w.tracking.GetTrackingConfidence(Hand::right), 15.0f / 20.0f, 1e-5f);
    // 5 + 14 = 19 zeros, which leaves a single 1 in the window.
    w.frames(14);
    EXPECT_NEAR(w.tracking.GetTrackingConfidence(Hand::right), 1.0f / 20.0f, 1e-5f);
    w.frame();
    // Compared exactly: once the last 1 has left, no rounding remainder may stay behind in the
    // mean.
    EXPECT_EQ(w.tracking.GetTrackingConfidence(Hand::right), 0.0f);
}

TEST(HandTracking, APinchEdgeIsSeenByEveryQueryOfTheFrameItChangedIn) {
    InputWorld w;
    PinchWatcher& watcher = w.world.createObject("Watcher").addComponent<PinchWatcher>();
    w.sim->useHands();
    w.frames(2);
    // Drops the notes from the start-up frames, so that the list begins with the frame in which
    // the pinch starts.
    watcher.seen.clear();
    w.sim->pinch(Side::Right, HandFinger::Index);
    w.frames(3);
    w.sim->releasePinch(Side::Right, HandFinger::Index);
    w.frames(2);
    // Five frames of two entries each. Both steps of the changing frame see the edge and the next
    // frame sees none, so asking for an edge does not use it up.
    const std::vector<std::string> expected{"frame down", "after down", "frame", "after", "frame", "after",
                                            "frame up",   "after up",   "frame", "after"};
    EXPECT_EQ(watcher.seen, expected);
}

TEST(HandTracking, APinchHeldWhileTrackingWasOffEndsWithAnUpEdge) {
    InputWorld w;
    w.sim->useHands();
    w.sim->pinch(Side::Left, HandFinger::Index);
    w.frames(2);
    w.sim->useControllers();
    w.frames(2);
    w.sim->useHands();
    // The pinch is released before hands are sampled again, so the change is found only by
    // comparing with the state from before tracking went off. Without that up edge, whatever began
    // on the down edge would get no end.
    w.sim->releasePinch(Side::Left, HandFinger::Index);
    w.sample();
    EXPECT_TRUE(w.tracking.PinchUp(Hand::left, Finger::index));
    // The edge is there as soon as the input is sampled, and must be gone after the step.
    w.step();
    EXPECT_FALSE(w.tracking.PinchUp(Hand::left, Finger::index));
}

TEST(HandTracking, BeforeTheSkeletonsArriveNothingIsMeasured) {
    InputWorld w;
    w.frames(2);
    EXPECT_FALSE(w.tracking.BonesInitialized());
    EXPECT_TRUE(w.tracking.GetBones(Hand::left).empty());
    engine::Transform* bone = nullptr;
    // The checked lookup reports a missing bone through its return value.
    EXPECT_FALSE(w.tracking.TryGetBone(Hand::left, BoneId::Hand_Index_Tip, bone));
    EXPECT_EQ(w.tracking.GetFingerCurl(Hand::left, Finger::index), 0.0f);
    // -1 stands for "not measured", because 0 is a real distance: the thumb to itself gives 0.
    EXPECT_EQ(w.tracking.GetDistanceToThumb(Hand::left, Finger::index), -1.0f);
    EXPECT_EQ(w.tracking.GetMidPointToThumb(Hand::left, Finger::index), engine::Vector3(0.0f));
    EXPECT_EQ(w.tracking.HandScale(Hand::left), 1.0f);  // refreshed at once: not tracked means 1
}

TEST(HandTracking, BonesFollowTheHeadsetAndCurlsSumTheBendOfEachJoint) {
    InputWorld w;
    w.sim->useHands();
    w.sim->setHandScale(Side::Right, 1.2f);
    w.frames(2);
    ASSERT_TRUE(w.tracking.BonesInitialized());
    EXPECT_EQ(w.tracking.GetBones(Hand::right).size(), 23u);  // every bone but the forearm stub
    EXPECT_FLOAT_EQ(w.tracking.HandScale(Hand::right), 1.2f);
    EXPECT_NEAR(w.tracking.GetFingerCurl(Hand::right, Finger::middle), 0.0f, 0.5f);
    EXPECT_EQ(w.tracking.GetDistanceToThumb(Hand::right, Finger::thumb), 0.0f);

    // Three joints bent 30 degrees each: the curl is the sum of the bends in the chain.
    w.sim->setFingerCurl(Side::Right, HandFinger::Middle, 30.0f);
    w.sim->setFingerCurl(Side::Right, HandFinger::Thumb, 20.0f);
    w.frames(2);
    // Three joints of 30 degrees make 90. The tolerance is a full degree, since the straight
    // finger is itself only checked to within half a degree of 0.
    EXPECT_NEAR(w.tracking.GetFingerCurl(Hand::right, Finger::middle), 90.0f, 1.0f);
    // The thumb's chain starts at its base, which sits at 45 degrees to its first bone.
    const float thumbBase = std::acos(std::cos(glm::radians(20.0f)) / std::sqrt(2.0f)) * 57.29578f;
    // The 20 degree bend is not in the plane of the 45 degree base angle, so the cosines multiply:
    // acos(0.940 * 0.707) is about 48.4 degrees. The other two joints add 20 each, about 88.4 in
    // all.
    EXPECT_NEAR(w.tracking.GetFingerCurl(Hand::right, Finger::thumb), thumbBase + 40.0f, 0.5f);

    // The wrist moved: every bone follows in the rig's space.
    engine::Transform* tip = nullptr;
    ASSERT_TRUE(w.tracking.TryGetBone(Hand::right, BoneId::Hand_Index_Tip, tip));
    // The position is copied before the move, while `tip` goes on pointing at the same bone: bones
    // are moved in place and not replaced.
    const engine::Vector3 before = tip->position();
    w.sim->setHandPose(Side::Right, {{0.15f, 1.1f, 0.45f}, {1, 0, 0, 0}});
    w.frame();
    EXPECT_NEAR(tip->position().z - before.z, 0.1f, 1e-4f);
}

TEST(HandTracking, ABoneWithAnUndefinedPoseKeepsItsLastFinitePose) {
    InputWorld w;
    w.sim->useHands();
    w.frames(2);
    engine::Transform* wrist = nullptr;
    ASSERT_TRUE(w.tracking.TryGetBone(Hand::left, BoneId::Hand_Start, wrist));
    const engine::Vector3 before = wrist->position();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only x is undefined, yet the whole pose is refused: the wrist's y and z must not move
    // either.
    w.sim->setHandPose(Side::Left, {{nan, 1.0f, 0.0f}, {1, 0, 0, 0}});
    w.frame();
    EXPECT_EQ(wrist->position(), before);
    // A quaternion of length 0 cannot be normalized into a rotation. Its position is finite here,
    // but is dropped along with it.
    w.sim->setHandPose(Side::Left, {{0.0f, 1.0f, 0.0f}, {0, 0, 0, 0}});  // a zero rotation
    w.frame();
    EXPECT_EQ(wrist->position(), before);
}

TEST(HandTracking, TurningOnAndOffIsAnnouncedOnceInTheFrameAndOnceAfterIt) {
    InputWorld w;
    std::vector<std::string> heard;
    // Both events write to one list, so the test also fixes their order: the late announcement
    // follows the normal one before the next change is heard.
    w.tracking.OnActiveChanged.subscribe([&](bool on) { heard.push_back(on ? "on" : "off"); });
    w.tracking.OnActiveChangedLate.subscribe([&](bool on) { heard.push_back(on ? "late on" : "late off"); });
    w.frames(2);
    EXPECT_TRUE(heard.empty());  // controllers at launch
    w.sim->useHands();
    // Three frames with hands on still produce a single "on", as only the change is announced.
    w.frames(3);
    w.sim->useControllers();
    w.frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "late on", "off", "late off"}));
}

namespace {

// A provider whose skeleton lacks some bones, to measure curls across a gap.
struct GappyProvider : HandDataProvider {
    // Filled directly by the test and returned for either hand. The curl code is inherited, so
    // these overrides decide which bones it can find.
    BoneMap bones;
    bool IsActive() const override { return true; }
    bool IsTracking(Hand) const override { return true; }
    const BoneMap& GetBones(Hand) const override { return bones; }
    bool TryGetBone(Hand, BoneId id, engine::Transform*& bone) const override {
        bone = bones.find(id);
        return bone != nullptr;
    }
    // Dereferences the lookup directly, so callers must already know that the bone is in the map.
    engine::Transform& GetBoneUnsafe(Hand, BoneId id) const override { return *bones.find(id); }
};

}  // namespace

TEST(HandTracking, ACurlOfAChainWithAMissingBoneStopsAtTheGap) {
    engine::World world;
    GappyProvider& p = world.createObject("P").addComponent<GappyProvider>();
    // The objects are not parented to each other, so each position is a world position and the
    // chain exists only through the bone ids.
    auto bone = [&](BoneId id, engine::Vector3 pos) {
        engine::SceneObject& o = world.createObject("b");
        o.transform().setPosition(pos);
        p.bones.put(id, o.transform());
    };
    // Wrist, then the index bent 90 degrees at its first joint; the third joint is missing.
    bone(BoneId::Hand_Start, {0, 0, 0});
    bone(BoneId::Hand_Index1, {0, 0, 0.1f});
    bone(BoneId::Hand_Index2, {0, -0.04f, 0.1f});
    // From the second joint to the tip the direction turns back to +z, another 90 degrees. A curl
    // that skipped over the missing joint would come to 180.
    bone(BoneId::Hand_Index_Tip, {0, -0.04f, 0.2f});
    // Wrist to first joint runs along +z and first to second along -y, which is the one bend of 90
    // before the gap.
    EXPECT_NEAR(p.GetFingerCurl(Hand::left, Finger::index), 90.0f, 1e-3f);
    // Without the wrist there is nothing to measure from.
    GappyProvider& q = world.createObject("Q").addComponent<GappyProvider>();
    // This provider reuses the first one's joint and has no other bone, so the result is 0 and not
    // an error.
    q.bones.put(BoneId::Hand_Index1, p.bones.find(BoneId::Hand_Index1)->object().transform());
    EXPECT_EQ(q.GetFingerCurl(Hand::left, Finger::index), 0.0f);
}
