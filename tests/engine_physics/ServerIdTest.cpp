// The physics server's handles: a freed slot is reused under a new generation, and a
// handle kept past its slot's end is refused rather than reaching the newcomer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

TEST(ServerIds, AFreedSlotIsReusedWithANewGenerationAndTheOldIdIsRefused) {
    PhysicsWorld server;
    std::vector<ContactEvent> exits;

    const ColliderId first = server.createCollider(nullptr);
    const ColliderId kept = server.createCollider(nullptr);
    server.destroyCollider(first, exits);
    const ColliderId again = server.createCollider(nullptr);
    EXPECT_EQ(again.index, first.index);
    EXPECT_NE(again.generation, first.generation);
    EXPECT_NE(again, first);
    EXPECT_NE(again.index, kept.index);

    log::Capture log;
    server.setColliderEnabled(first, true, exits);  // the stale id must not reach `again`
    EXPECT_TRUE(log.contains(log::Level::Error, "[PhysicsWorld] setColliderEnabled refused a stale or empty id"));
    EXPECT_FALSE(server.colliderAlive(again));
    server.setColliderEnabled(again, true, exits);
    EXPECT_TRUE(server.colliderAlive(again));
    EXPECT_FALSE(server.colliderAlive(first));
    server.destroyCollider(first, exits);  // refused: `again` stays
    EXPECT_TRUE(server.colliderAlive(again));
    EXPECT_FALSE(server.colliderAlive(ColliderId{}));

    const BodyId body = server.createBody(nullptr, Vector3(0.0f), Quaternion(1, 0, 0, 0));
    server.destroyBody(body);
    const BodyId body2 = server.createBody(nullptr, Vector3(0, 2, 0), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(body2.index, body.index);
    EXPECT_NE(body2.generation, body.generation);
    log.clear();
    server.setBodyPose(body, Vector3(5, 5, 5), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(log.count(log::Level::Error), 1u);
    EXPECT_EQ(server.bodyPosition(body2), Vector3(0, 2, 0));
    EXPECT_EQ(server.bodyPosition(body), Vector3(0.0f));  // refused, read as nothing
    EXPECT_FALSE(server.createJoint(nullptr, body, BodyId{}, JointDesc{}));
}

}  // namespace
