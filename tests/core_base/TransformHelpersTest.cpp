/*
 * Checks the helpers that snap directions to an axis, find a place on the edge of a box and reset
 * a transform, along with the component that copies another object's pose. The geometric helpers
 * take a reference transform, so rotations and uneven scales are used to bring out mistakes
 * between local and world space. The component does its copying as the world steps, so its results
 * are read after a step.
 */
#include <gtest/gtest.h>

#include "core/base/RandomUtils.h"
#include "core/base/TransformUtils.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

using engine::Vector3;

namespace {

// Compares each component with a small tolerance, since rotations and scaling leave rounding
// errors.
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(RandomUtils, ClosestAxisOfAReference) {
    engine::World world;
    engine::Transform& ref = world.createObject("ref").transform();
    expectNear(RandomUtils::GetDirClosestAxisFromRefTransform({1, 0, 1}, ref), {0, 0, 1});  // tie: forward
    // A zero direction favours no axis and falls back to forward, like the tie above.
    expectNear(RandomUtils::GetDirClosestAxisFromRefTransform({0, 0, 0}, ref), {0, 0, 1});
    expectNear(RandomUtils::GetDirClosestAxisFromRefTransform({-1, 0.1f, 0}, ref), {-1, 0, 0});
    ref.setEulerAngles({0, 90, 0});  // forward is now +x
    // The y part is the largest, so the answer is the reference's down axis, which the turn about
    // y left in place.
    expectNear(RandomUtils::GetDirClosestAxisFromRefTransform({0.2f, -1, 0}, ref), {0, -1, 0});
    expectNear(RandomUtils::GetDirClosestAxisFromRefTransform({1, 0, 0.3f}, ref), {1, 0, 0});
}

TEST(RandomUtils, PointBeyondAnEdgeLandsOnThatEdgeOfTheTopFace) {
    engine::World world;
    engine::Transform& box = world.createObject("table").transform();
    box.setLocalScale({1, 0.5f, 2});
    auto [point, dir] = RandomUtils::PosToTopEdgeOfBox({0, 0, 10}, box, 0.1f, 0.2f);
    // The top lies at half the height of 0.5. The 0.2 is a distance in world units, so it is
    // divided by the z scale of 2 before it is taken from the half edge: (0.5 - 0.1) * 2 = 0.8,
    // which is 0.2 inside the edge at 1.
    expectNear(point, {0, 0.25f, (0.5f - 0.2f / 2) * 2});
    expectNear(dir, {0, 0, -1});  // the box's back, toward the face's centre
    // Beyond the -x edge, near a corner: kept the side margin away from it.
    auto [p2, d2] = RandomUtils::PosToTopEdgeOfBox({-10, 0, 0.99f}, box, 0.1f, 0.2f);
    // Here 0.2 is the inset from the x edge and 0.1 the side margin along it, so z = 0.99 is
    // pulled back to 0.9.
    expectNear(p2, {-(0.5f - 0.2f), 0.25f, (0.5f - 0.1f / 2) * 2});
    expectNear(d2, {1, 0, 0});
    // Standing on a corner, no face is within 45 degrees of up: the point comes back as it was.
    box.setRotation(engine::fromToRotation(glm::normalize(Vector3(1, 1, 1)), {0, 1, 0}));
    auto [p3, d3] = RandomUtils::PosToTopEdgeOfBox({0, 3, 0}, box, 0.1f, 0.2f);
    expectNear(p3, {0, 3, 0});
    expectNear(d3, box.forward());
}

TEST(TransformUtils, ResetTransform) {
    engine::World world;
    engine::Transform& t = world.createObject("t").transform();
    t.setLocalPosition({1, 2, 3});
    t.setLocalEulerAngles({10, 20, 30});
    t.setLocalScale({2, 2, 2});
    TransformUtils::ResetTransform(t);
    EXPECT_EQ(t.localPosition(), Vector3(0));
    EXPECT_EQ(t.localScale(), Vector3(1));
    // For a unit quaternion, w near 1 means no rotation.
    EXPECT_NEAR(t.localRotation().w, 1.0f, 1e-6f);
}

}  // namespace

#include "core/base/Follow.h"

namespace {
TEST(Follow, CopiesTheTargetsPoseEachFrame) {
    engine::World world;
    engine::SceneObject& target = world.createObject("hand");
    engine::SceneObject& follower = world.createObject("follower");
    Follow& follow = follower.addComponent<Follow>();
    follow.followRotation = false;
    world.step(0.02f);  // no target: nothing moves
    EXPECT_EQ(follower.transform().position(), Vector3(0));
    follow.target = &target.transform();
    target.transform().setPosition({1, 2, 3});
    target.transform().setEulerAngles({0, 90, 0});
    world.step(0.02f);
    EXPECT_EQ(follower.transform().position(), Vector3(1, 2, 3));
    EXPECT_NEAR(follower.transform().rotation().w, 1.0f, 1e-6f);  // rotation not followed
    follow.followRotation = true;
    world.step(0.02f);
    // A turn of 90 degrees about y takes forward from +z to +x.
    expectNear(follower.transform().forward(), {1, 0, 0});
    target.destroy();
    // Stepping twice covers the frame of the destruction and the one after it. The follower must
    // stay at its last position and neither jump to the origin nor use the dead target.
    world.step(0.02f);
    world.step(0.02f);
    EXPECT_EQ(follower.transform().position(), Vector3(1, 2, 3));
}
}  // namespace
