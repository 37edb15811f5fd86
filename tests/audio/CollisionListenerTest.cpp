/*
 * Checks how often a listener passes on contacts with the same body, by handing it collisions
 * directly and stepping the world clock between them. Reports are counted through a subscriber, so
 * a quiet contact shows as an unchanged count.
 */
#include <gtest/gtest.h>

#include "audio/CollisionListener.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Contacts handed in as the physics would hand them.
struct Listener : CollisionListener {
    using CollisionListener::onCollisionEnter;
};

engine::Collision contactWith(engine::Rigidbody* body, int points = 1) {
    engine::Collision c;
    c.rigidbody = body;
    c.contactCount = points;
    return c;
}

}  // namespace

TEST(CollisionListener, EachOtherBodyIsReportedOncePerThreeTenthsOfASecond) {
    engine::World world;
    auto& listener = world.createObject("piece").addComponent<Listener>();
    auto& a = world.createObject("a").addComponent<engine::Rigidbody>();
    auto& b = world.createObject("b").addComponent<engine::Rigidbody>();
    int reports = 0;
    listener.OnBodyCollision.subscribe([&](const engine::Collision&) { ++reports; });
    listener.onCollisionEnter(contactWith(&a));
    listener.onCollisionEnter(contactWith(&b));
    world.step(0.2f);
    listener.onCollisionEnter(contactWith(&a));  // within 0.3 s: quiet
    EXPECT_EQ(reports, 2);
    // Now 0.35 s have passed since the report of a. The quiet contact at 0.2 s did not restart the
    // gap, or only 0.15 s would count here and the total would stay at 2.
    world.step(0.15f);
    listener.onCollisionEnter(contactWith(&a));
    EXPECT_EQ(reports, 3);
    listener.onCollisionEnter(contactWith(nullptr));  // the room: no body
    auto& c = world.createObject("c").addComponent<engine::Rigidbody>();
    listener.onCollisionEnter(contactWith(&c, 0));  // no contact point: remembered, not reported
    EXPECT_EQ(reports, 3);
}
