// Queries: ray casts, overlaps into fixed buffers, sweeps, masks and triggers, and the
// promise that a query right after a move sees the new place. None of them allocates.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"

using namespace engine;

namespace {

TEST(Queries, QueryRightAfterAParentMoveSeesTheNewPlaceAndBoundsFollow) {
    test::Scene s;
    SceneObject& grid = s.object("Grid", Vector3(0));
    SceneObject& cell = s.object("Cell", Vector3(0.5f, 0, 0), &grid.transform());
    BoxCollider& box = s.box(cell, Vector3(0.1f), true);
    s.steps(1);
    Collider* found[2] = {};
    EXPECT_EQ(s.physics().overlapSphere(Vector3(0.5f, 0, 0), 0.01f, found), 1);

    // Move, measure and move back within one call, as the puzzle does to size itself.
    grid.transform().setPosition(Vector3(0, 2, 0));
    // No step runs between the move and this query, so the query itself has to bring the collider
    // up to date. Only the parent was moved, so a change must also reach colliders on its
    // children.
    EXPECT_EQ(s.physics().overlapSphere(Vector3(0.5f, 0, 0), 0.01f, found), 0);
    EXPECT_EQ(s.physics().overlapSphere(Vector3(0.5f, 2, 0), 0.01f, found), 1);
    EXPECT_EQ(found[0], &box);
    EXPECT_NEAR(box.bounds().center.y, 2.0f, 1e-6f);
    grid.transform().setPosition(Vector3(0));
    // Bounds are read straight after the move back, without a query or step between that could
    // have refreshed them.
    EXPECT_NEAR(box.bounds().center.y, 0.0f, 1e-6f);
    EXPECT_EQ(s.physics().overlapSphere(Vector3(0.5f, 0, 0), 0.01f, found), 1);
}

TEST(Queries, OverlapSphereCountsAColliderExactlyUpToItsRadius) {
    // A piece segment: a unit box at scale 0.03, so its faces are 0.015 from the centre.
    struct Case {
        float gap;
        int expected;
    };
    // The gap runs outwards from the face, against a radius of 0.009: 0.0089 touches and 0.0091
    // does not. A gap of -0.01 puts the sphere's centre at 0.005, inside the box, which shows that
    // the box counts as solid and not just as a surface.
    const Case cases[] = {{0.0089f, 1}, {0.0091f, 0}, {-0.01f, 1}};
    test::Scene s;
    SceneObject& seg = s.object("Segment", Vector3(0));
    seg.transform().setLocalScale(Vector3(0.03f));
    s.box(seg, Vector3(1.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Collider* one[1];
        EXPECT_EQ(s.physics().overlapSphere(Vector3(0.015f + c.gap, 0, 0), 0.009f, one), c.expected);
    }
}

TEST(Queries, MasksTriggersAndBufferSizeFilterOverlaps) {
    test::Scene s;
    SceneObject& solid = s.object("Solid", Vector3(0));
    s.box(solid, Vector3(1));
    SceneObject& trigger = s.object("Trigger", Vector3(0.1f, 0, 0));
    trigger.setLayer(7);
    s.box(trigger, Vector3(1), true);
    // With its default size the capsule has a radius of 0.5, so from x = -0.2 it still covers the
    // origin. All three shapes therefore overlap the query point, and only the filters change the
    // count.
    SceneObject& capsule = s.object("Capsule", Vector3(-0.2f, 0, 0));
    capsule.addComponent<CapsuleCollider>();
    struct Case {
        const char* name;
        std::uint32_t mask;
        QueryTriggers triggers;
        int capacity;
        int expected;
    };
    // The trigger is also the only object on layer 7, so ignoring triggers leaves two and asking
    // for layer 7 leaves one. With one slot the result is 1 although three shapes overlap: the
    // count is what was written to the buffer, not what was found.
    const Case cases[] = {
        {"all", Physics::kAllLayers, QueryTriggers::Collide, 4, 3},
        {"triggers ignored", Physics::kAllLayers, QueryTriggers::Ignore, 4, 2},
        {"layer 7 only", 1u << 7, QueryTriggers::Collide, 4, 1},
        {"one slot", Physics::kAllLayers, QueryTriggers::Collide, 1, 1},
        {"no layer", 0u, QueryTriggers::Collide, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* out[4] = {};
        // The span exposes only the first `capacity` entries of `out`, so the buffer size can vary
        // while the array stays the same.
        EXPECT_EQ(s.physics().overlapSphere(Vector3(0), 0.1f, std::span<Collider*>(out, c.capacity), c.mask, c.triggers),
                  c.expected);
        EXPECT_EQ(s.physics().overlapBox(Vector3(0), Vector3(0.05f), std::span<Collider*>(out, c.capacity),
                                         Quaternion(1, 0, 0, 0), c.mask, c.triggers),
                  c.expected);
    }
}

TEST(Queries, RayCastsReportNearestOrAllHitsWithTheirBodies) {
    test::Scene s;
    SceneObject& near = s.object("Near", Vector3(0, 0, 1));
    s.box(near, Vector3(0.2f));
    SceneObject& piece = s.object("Piece", Vector3(0, 0, 2));
    Rigidbody& rb = s.body(piece, true);
    SceneObject& seg = s.object("Segment", Vector3(0, 0, 2), &piece.transform());
    s.box(seg, Vector3(0.2f));
    SceneObject& far = s.object("Far", Vector3(0, 0, 3));
    far.setLayer(2);
    s.sphere(far, 0.1f, true);

    RaycastHit hit;
    ASSERT_TRUE(s.physics().raycast(Ray(Vector3(0), Vector3(0, 0, 1)), hit));
    EXPECT_EQ(&hit.collider->object(), &near);
    EXPECT_NEAR(hit.distance, 0.9f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 0.9f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // The near face is at 0.9, beyond the maximum distance of 0.5, so nothing is hit.
    EXPECT_FALSE(s.physics().raycast(Ray(Vector3(0), Vector3(0, 0, 1)), hit, 0.5f));

    RaycastHit hits[8];
    ASSERT_EQ(s.physics().raycastAll(Ray(Vector3(0), Vector3(0, 0, 1)), hits), 3);
    EXPECT_EQ(&hits[1].collider->object(), &seg);
    // The segment has no body of its own. The hit reports the one on its parent, which is how a
    // caller gets from a part to the whole piece.
    EXPECT_EQ(hits[1].rigidbody, &rb);
    // The far sphere is centred at z = 3 with a radius of 0.1. It is a trigger, and ray casts
    // report triggers unless told otherwise.
    EXPECT_NEAR(hits[2].distance, 2.9f, 1e-3f);
    // Clearing bit 2 removes the far sphere by its layer. The next check removes the same sphere
    // by its trigger flag, so both leave two hits.
    EXPECT_EQ(s.physics().raycastAll(Ray(Vector3(0), Vector3(0, 0, 1)), hits, Physics::kInfinity, ~(1u << 2)), 2);
    EXPECT_EQ(s.physics().raycastAll(Ray(Vector3(0), Vector3(0, 0, 1)), hits, Physics::kInfinity, Physics::kAllLayers,
                                     QueryTriggers::Ignore),
              2);
}

TEST(Queries, SphereAndBoxCastsStopAtTheFirstSurface) {
    test::Scene s;
    SceneObject& wall = s.object("Wall", Vector3(0, 0, 1));
    s.box(wall, Vector3(2, 2, 0.2f));
    RaycastHit hit;
    ASSERT_TRUE(s.physics().sphereCast(Ray(Vector3(0), Vector3(0, 0, 1)), 0.1f, hit));
    // The distance is how far the sphere's centre travels. The wall's face is at 0.9, so a radius
    // of 0.1 stops the centre at 0.8.
    EXPECT_NEAR(hit.distance, 0.8f, 2e-3f);
    EXPECT_EQ(&hit.collider->object(), &wall);
    // The second argument holds half extents: 0.2 along the cast stops the centre at 0.9 - 0.2 =
    // 0.7. Read as a full size it would give 0.8.
    ASSERT_TRUE(s.physics().boxCast(Vector3(0), Vector3(0.05f, 0.05f, 0.2f), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 0.7f, 2e-3f);
    EXPECT_FALSE(s.physics().sphereCast(Ray(Vector3(0), Vector3(0, 0, -1)), 0.1f, hit));
}

}  // namespace
