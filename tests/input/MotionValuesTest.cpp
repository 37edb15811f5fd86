// Motion values of a transform moved along a scripted path.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "input/MotionValues.h"

using Tessorin::MotionValues;

namespace {

// False for NaN and for infinity, which is what dividing by a frame of no length would leave.
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The order of the members counts: the object is made in the world, and the motion component on
// the object.
struct Path {
    engine::World world;
    engine::SceneObject& object = world.createObject("Hand");
    MotionValues& motion = object.addComponent<MotionValues>();
};

}  // namespace

TEST(MotionValues, ReadsZeroBeforeTheFirstFrame) {
    Path p;
    EXPECT_EQ(p.motion.velocity(), engine::Vector3(0.0f));
    EXPECT_EQ(p.motion.acceleration(), engine::Vector3(0.0f));
    EXPECT_EQ(p.motion.angularVelocity(), engine::Vector3(0.0f));
    EXPECT_EQ(p.motion.distance(), engine::Vector3(0.0f));
}

TEST(MotionValues, AStraightPathAtConstantSpeedGivesItsVelocityAndNoAcceleration) {
    Path p;
    // 0.01 in a frame of 0.02 s is 0.5 a second. Ten frames push the standing start out of the
    // result.
    for (int i = 0; i < 10; ++i) {
        p.object.transform().setPosition({0.01f * i, 0, 0});
        p.world.step(0.02f);
    }
    EXPECT_NEAR(p.motion.velocity().x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.motion.distance().x, 0.01f, 1e-6f);
    // A looser tolerance than for the velocity, since rounding errors in position are divided by
    // the short frame time twice.
    EXPECT_NEAR(glm::length(p.motion.acceleration()), 0.0f, 1e-2f);
}

TEST(MotionValues, TheVelocityIsTheMedianSoTwoTrackingJumpsDoNotMoveIt) {
    Path p;
    float x = 0;
    auto frame = [&](float step) {
        x += step;
        p.object.transform().setPosition({x, 0, 0});
        p.world.step(0.02f);
    };
    for (int i = 0; i < 6; ++i) frame(0.01f);
    // The two jumps read as 25 and -24.5 a second. Sorted, they land at opposite ends and leave
    // the steady 0.5 in the middle.
    frame(0.5f);
    frame(-0.49f);
    frame(0.01f);
    EXPECT_NEAR(p.motion.velocity().x, 0.5f, 1e-3f);
}

TEST(MotionValues, AngularVelocityFollowsTheTurnAndAHalfTurnAndMoreCountsTheOtherWay) {
    Path p;
    // Gives the component a starting rotation to measure the first turn from.
    p.world.step(0.02f);
    for (int i = 1; i <= 6; ++i) {
        p.object.transform().setRotation(engine::euler(0, 2.0f * i, 0));
        p.world.step(0.02f);
    }
    // 2 degrees in 0.02 s is 100 degrees a second; yAngle is the turn of one frame, not the total
    // of 12.
    EXPECT_NEAR(p.motion.angularVelocity().y, 100.0f, 0.5f);
    EXPECT_NEAR(p.motion.yAngle(), 2.0f, 1e-3f);

    Path q;
    q.world.step(0.02f);
    q.world.step(0.02f);
    q.object.transform().setRotation(engine::euler(0, 200.0f, 0));
    // A frame of one second makes the rate equal to the angle turned.
    q.world.step(1.0f);
    // 200 degrees in one frame reads as 160 the other way: the newest sample is -160/s.
    EXPECT_LT(q.motion.angularVelocity().y, 0.0f);
}

TEST(MotionValues, FramesAtTimeScaleZeroAddNoSampleAndNothingUndefined) {
    Path p;
    for (int i = 0; i < 6; ++i) {
        p.object.transform().setPosition({0.01f * i, 0, 0});
        p.world.step(0.02f);
    }
    const engine::Vector3 before = p.motion.velocity();
    p.world.clock().setTimeScale(0.0f);
    for (int i = 0; i < 3; ++i) {
        // The object still moves and turns while time stands still, so a sample taken here would
        // divide a real change by zero.
        p.object.transform().setPositionAndRotation({1.0f + i, 0, 0}, engine::euler(0, 30.0f * i, 0));
        p.world.step(0.02f);
        EXPECT_TRUE(Finite(p.motion.velocity()));
        EXPECT_TRUE(Finite(p.motion.acceleration()));
        EXPECT_TRUE(Finite(p.motion.angularVelocity()));
    }
    // Exact equality, as no sample may have been added or dropped during the pause.
    EXPECT_EQ(p.motion.velocity(), before);
}
