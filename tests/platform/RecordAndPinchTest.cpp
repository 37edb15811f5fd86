// The simulated headset keeps a bounded record of the game's calls, and a scripted pinch
// moves the finger bones so the tips meet.
#include <gtest/gtest.h>

#include "platform/backend/BoundedLog.h"
#include "platform/backend/HandSkeleton.h"
#include "platform/headset/ControllerVibration.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

// Pushing 0 to 1029 makes 1030 entries for 1024 places, so the six oldest go and 6 becomes the
// front. Indexing counts from the oldest entry kept, so log[1] is 7.
TEST(PlatformRecord, KeepsTheLast1024CallsOfEachKindAndCountsTheDropped) {
    BoundedLog<int> log;
    for (int i = 0; i < 1030; ++i) log.push_back(i);
    EXPECT_EQ(log.size(), 1024u);
    EXPECT_EQ(log.dropped(), 6u);
    EXPECT_EQ(log.front(), 6);
    EXPECT_EQ(log.back(), 1029);
    EXPECT_EQ(log[1], 7);
    int expected = 6;
    // Iteration must also run from oldest to newest after entries have been dropped, here from 6
    // to 1029.
    for (int v : log) EXPECT_EQ(v, expected++);
    log.clear();
    EXPECT_TRUE(log.empty());
    // Clearing resets the dropped count along with the entries.
    EXPECT_EQ(log.dropped(), 0u);
    log.push_back(3);
    EXPECT_TRUE(log == std::vector<int>{3});
}

TEST(PlatformRecord, AVibratingRunDoesNotGrowTheRecordWithoutBound) {
    SimulatedPlatform sim;
    for (int i = 0; i < 3000; ++i) ControllerVibration::setControllerVibration(0.5f, 0.5f, ControllerMask::Right);
    EXPECT_EQ(sim->recorded().vibrations.size(), 1024u);
    EXPECT_EQ(sim->recorded().vibrations.dropped(), 3000u - 1024u);
}

TEST(SimulatedHeadset, AScriptedPinchBringsTheThumbTipToTheFingerTip) {
    SimulatedPlatform sim;
    sim->useHands();
    sim->update();
    const HandSkeleton& right = sim->skeleton(Side::Right);
    // Reads the bones anew on each call through the same skeleton reference, so it measures the
    // pose of the latest update.
    auto gap = [&](SkeletonBoneId tip) {
        return glm::distance(right.bone(SkeletonBoneId::ThumbTip)->position(), right.bone(tip)->position());
    };
    EXPECT_GT(gap(SkeletonBoneId::IndexTip), 0.03f);
    for (HandFinger finger : {HandFinger::Index, HandFinger::Middle}) {
        const SkeletonBoneId tip = finger == HandFinger::Index ? SkeletonBoneId::IndexTip : SkeletonBoneId::MiddleTip;
        sim->pinch(Side::Right, finger);
        sim->update();
        EXPECT_LT(gap(tip), 0.002f);
        // The gap has to open again before the loop goes on, so the middle finger's pinch starts
        // from an open hand and not from the index pinch.
        sim->releasePinch(Side::Right, finger);
        sim->update();
        EXPECT_GT(gap(tip), 0.03f);
    }
}
