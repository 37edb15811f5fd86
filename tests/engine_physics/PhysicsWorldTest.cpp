// The physics server on its own, without scene objects: contacts, queries, joints.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Fake owners: the server only passes them back.
Collider* tag(int n) { return reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(n * 16)); }

struct Server {
    PhysicsWorld w;
    std::vector<ContactEvent> exits;

    // With a body, the collider sits at the body's origin and `pos` is not used. Without one,
    // `pos` is its place in the world.
    ColliderSlot* box(int owner, Vector3 pos, Vector3 size, bool trigger = false, BodySlot* body = nullptr) {
        ColliderSlot* c = w.createCollider(tag(owner));
        ShapeDesc d;
        d.kind = ShapeKind::Box;
        d.size = size;
        w.setShape(c, d, Vector3(1.0f));
        w.setTrigger(c, trigger);
        if (body) {
            w.attach(c, body);
            w.setColliderLocalPose(c, Vector3(0.0f), Quaternion(1, 0, 0, 0));
        } else {
            w.setColliderPose(c, pos, Quaternion(1, 0, 0, 0));
        }
        // Enabling comes last, so the collider goes live with its shape, trigger flag and pose
        // already set.
        w.setColliderEnabled(c, true, exits);
        return c;
    }
    ColliderSlot* sphere(int owner, Vector3 pos, float r, bool trigger = false, BodySlot* body = nullptr) {
        ColliderSlot* c = w.createCollider(tag(owner));
        ShapeDesc d;
        d.kind = ShapeKind::Sphere;
        d.radius = r;
        w.setShape(c, d, Vector3(1.0f));
        w.setTrigger(c, trigger);
        if (body) {
            w.attach(c, body);
            w.setColliderLocalPose(c, Vector3(0.0f), Quaternion(1, 0, 0, 0));
        } else {
            w.setColliderPose(c, pos, Quaternion(1, 0, 0, 0));
        }
        w.setColliderEnabled(c, true, exits);
        return c;
    }
    // The kinematic flag is set before the body is enabled, so a kinematic body is never live as a
    // dynamic one.
    BodySlot* body(Vector3 pos, bool kinematic = false) {
        BodySlot* b = w.createBody(nullptr, pos, Quaternion(1, 0, 0, 0));
        w.setKinematic(b, kinematic);
        w.setBodyEnabled(b, true);
        return b;
    }
};

// Every event adds its word and a space, so the expected strings end in a space. A step without
// events adds nothing.
std::string describe(const std::vector<ContactEvent>& events) {
    std::string s;
    for (const auto& e : events) {
        s += e.change == ContactTracker::Change::Enter ? "enter" : e.change == ContactTracker::Change::Stay ? "stay" : "exit";
        s += " ";
    }
    return s;
}

TEST(PhysicsServer, BoxRestingOnFloorEntersOnceAndNeverFlickers) {
    Server s;
    // The floor is 1 high and centred at -0.5, so its top is at y = 0. The falling box has a half
    // height of 0.05 and should come to rest with its centre there.
    s.box(1, Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    BodySlot* b = s.body(Vector3(0, 0.2f, 0));
    s.box(2, Vector3(0), Vector3(0.1f), false, b);
    int enters = 0, exits = 0;
    for (int i = 0; i < 300; ++i) {
        s.w.step(0.02f);
        // The events cover the latest step alone, so they are read after each one. Reading them
        // once after the loop would miss the Enter.
        for (const auto& e : s.w.events()) {
            if (e.change == ContactTracker::Change::Enter) ++enters;
            if (e.change == ContactTracker::Change::Exit) ++exits;
        }
    }
    // A contact lost for a single step, by a bounce or by jitter at rest, would show up as an Exit
    // and then a second Enter.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_NEAR(s.w.bodyPosition(b).y, 0.05f, 0.01f);
}

TEST(PhysicsServer, KinematicTriggerThroughStaticBoxEntersStaysAndExits) {
    Server s;
    s.box(1, Vector3(0), Vector3(0.1f));
    BodySlot* hand = s.body(Vector3(-0.3f, 0, 0), true);
    s.sphere(2, Vector3(0), 0.05f, true, hand);
    std::string seen;
    for (int i = 0; i < 13; ++i) {
        // The box reaches 0.05 from its centre and the sphere adds 0.05, hence the limit of 0.1.
        // The path jumps from -0.13 to -0.09 and later from 0.07 to 0.11, so no position falls on
        // the limit where rounding could decide.
        s.w.setBodyPose(hand, Vector3(-0.29f + 0.04f * static_cast<float>(i), 0, 0), Quaternion(1, 0, 0, 0));
        s.w.step(0.02f);
        seen += describe(s.w.events());
    }
    // Touching while |x| < 0.1: from -0.09 to 0.07, five steps.
    EXPECT_EQ(seen, "enter stay stay stay stay exit ");
}

TEST(PhysicsServer, OverlapSphereIsExactAtTheRadius) {
    Server s;
    s.box(1, Vector3(0), Vector3(0.03f));
    Collider* out[1];
    // The face is at 0.015 and the radius is 0.009. The first centre is 0.0001 too near to miss
    // and the second 0.0001 too far to touch, so any contact margin added to the query would fail
    // the second check.
    EXPECT_EQ(s.w.overlapSphere(Vector3(0.015f + 0.0089f, 0, 0), 0.009f, out, 1), 1);
    EXPECT_EQ(s.w.overlapSphere(Vector3(0.015f + 0.0091f, 0, 0), 0.009f, out, 1), 0);
}

TEST(PhysicsServer, RaycastFindsNearestAndAllOnMask) {
    Server s;
    ColliderSlot* nearBox = s.box(1, Vector3(0, 0, 1), Vector3(0.2f));
    s.box(2, Vector3(0, 0, 2), Vector3(0.2f));
    ColliderSlot* other = s.box(3, Vector3(0, 0, 3), Vector3(0.2f));
    // Only the farthest box changes layer. The default mask still finds it, and a mask of bit 5
    // alone skips the two boxes in front of it.
    s.w.setLayer(other, 5);
    (void)nearBox;
    RaycastHit hit;
    ASSERT_TRUE(s.w.raycast(Vector3(0), Vector3(0, 0, 1), 10.0f, hit));
    EXPECT_EQ(hit.collider, tag(1));
    // The box is centred at z = 1 with a half size of 0.1, so its near face is at 0.9. The normal
    // points back towards the ray's origin.
    EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    RaycastHit hits[4];
    ASSERT_EQ(s.w.raycastAll(Vector3(0), Vector3(0, 0, 1), 10.0f, hits, 4), 3);
    // The hits are ordered by distance, so the nearest box comes first and the one at z = 3 last.
    EXPECT_EQ(hits[0].collider, tag(1));
    EXPECT_EQ(hits[2].collider, tag(3));
    ASSERT_EQ(s.w.raycastAll(Vector3(0), Vector3(0, 0, 1), 10.0f, hits, 4, 1u << 5), 1);
    EXPECT_EQ(hits[0].collider, tag(3));
}

}  // namespace
}  // namespace engine
