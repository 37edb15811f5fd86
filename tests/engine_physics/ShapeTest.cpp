// Collider shapes: world bounds and closest points under scale and rotation, and the
// static mesh collider.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;

namespace {

void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Shapes, BoundsFollowCentreSizeScaleAndRotation) {
    test::Scene s;
    SceneObject& o = s.object("Box", Vector3(1, 0, 0));
    o.transform().setLocalScale(Vector3(2));
    BoxCollider& box = s.box(o, Vector3(1, 2, 3));
    box.setCenter(Vector3(0, 1, 0));
    // The centre is local and scales with the object: (1, 0, 0) + 2 * (0, 1, 0) = (1, 2, 0). The
    // size doubles in the same way.
    expectNear(box.bounds().center, Vector3(1, 2, 0));
    expectNear(box.bounds().size(), Vector3(2, 4, 6));
    o.transform().setRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    // A quarter turn about y swaps the x and z extents, from (2, 4, 6) to (6, 4, 2).
    expectNear(box.bounds().size(), Vector3(6, 4, 2));

    SceneObject& b = s.object("Ball", Vector3(0));
    b.transform().setLocalScale(Vector3(1, 3, 1));
    SphereCollider& ball = s.sphere(b, 0.5f);
    // A sphere stays round under uneven scale and takes the largest axis: 0.5 * 3 gives a radius
    // of 1.5, so the bounds are 3 on every side.
    expectNear(ball.bounds().size(), Vector3(3));

    SceneObject& c = s.object("Capsule", Vector3(0));
    CapsuleCollider& cap = c.addComponent<CapsuleCollider>();
    cap.setDirection(0);
    // Direction 0 lays the capsule along x. Its default height of 2 includes the round ends, and
    // its radius is 0.5.
    expectNear(cap.bounds().size(), Vector3(2, 1, 1));

    box.setEnabled(false);
    expectNear(box.bounds().size(), Vector3(0));  // a collider that is not live has no bounds
}

TEST(Shapes, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
    test::Scene s;
    SceneObject& o = s.object("Shapes", Vector3(0));
    BoxCollider& box = s.box(o, Vector3(1));
    SphereCollider& ball = s.sphere(o, 0.5f);
    CapsuleCollider& cap = o.addComponent<CapsuleCollider>();
    struct Case {
        Collider* c;
        Vector3 p, expected;
    };
    // The capsule stands along y and its straight part spans -0.5 to 0.5. A point at height 0.3
    // therefore lands on the side at x = 0.5, while one straight above lands on the tip at y = 1.
    // The second box case lies inside and comes back unchanged.
    const Case cases[] = {
        {&box, Vector3(2, 0.2f, 0), Vector3(0.5f, 0.2f, 0)},
        {&box, Vector3(0.1f, 0.2f, 0), Vector3(0.1f, 0.2f, 0)},
        {&ball, Vector3(0, 3, 0), Vector3(0, 0.5f, 0)},
        {&cap, Vector3(2, 0.3f, 0), Vector3(0.5f, 0.3f, 0)},
        {&cap, Vector3(0, 3, 0), Vector3(0, 1, 0)},
    };
    for (const Case& c : cases) expectNear(c.c->closestPoint(c.p), c.expected);
}

TEST(Shapes, StaticMeshColliderStopsBodiesAndAnswersQueries) {
    test::Scene s;
    SceneObject& room = s.object("Room", Vector3(0));
    MeshCollider& floor = room.addComponent<MeshCollider>();
    // Both triangles are wound so that the cross product of their edges points up, towards the
    // side the crate and the ray come from.
    floor.setMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}}, {0, 2, 1, 0, 3, 2});
    SceneObject& crate = s.object("Crate", Vector3(0, 0.5f, 0));
    s.body(crate);
    s.box(crate, Vector3(0.2f));
    s.steps(60);
    EXPECT_NEAR(crate.transform().position().y, 0.1f, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(s.physics().raycast(Ray(Vector3(1, 1, 1), Vector3(0, -1, 0)), hit));
    EXPECT_EQ(hit.collider, &floor);
    EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);
    Collider* out[2];
    // The mesh is a surface at y = 0, and the sphere reaches 0.01 below it. The crate rests near
    // the origin, too far away to be counted.
    EXPECT_EQ(s.physics().overlapSphere(Vector3(1, 0.05f, 1), 0.06f, out), 1);
    EXPECT_EQ(s.physics().overlapSphere(Vector3(1, 0.5f, 1), 0.06f, out), 0);
    expectNear(floor.closestPoint(Vector3(1, 1, 1)), Vector3(1, 0, 1));
}

}  // namespace
