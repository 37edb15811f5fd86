/*
 * Checks boxes, rays, planes, rectangles and transform matrices on small shapes whose answers can
 * be worked out by hand. Much of it pins down edges: whether a touching surface counts, what a
 * distance output holds after a miss, and the order in which a matrix applies its parts.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/math/Rotation.h"

using namespace engine;

TEST(Bounds, ClosestPointClampsOntoTheSurface) {
    // The second value is half the size, while fromCenterSize below takes the full size.
    const Bounds b{{1, 1, 1}, {1, 2, 3}};  // x 0..2, y -1..3, z -2..4
    struct Case {
        Vector3 p, expected;
    } cases[] = {
        {{1, 1, 1}, {1, 1, 1}},      // inside: itself
        {{0.5f, 2, -1}, {0.5f, 2, -1}},
        {{5, 1, 1}, {2, 1, 1}},      // beyond a face
        {{5, 9, 1}, {2, 3, 1}},      // beyond an edge
        {{-4, -9, -9}, {0, -1, -2}},  // beyond a corner
        {{2, 3, 4}, {2, 3, 4}},      // on the corner
    };
    for (const Case& c : cases) EXPECT_EQ(b.closestPoint(c.p), c.expected);
    EXPECT_FLOAT_EQ(b.sqrDistance({5, 1, 1}), 9.f);
    EXPECT_EQ(b.sqrDistance({1, 1, 1}), 0.f);
}

TEST(Bounds, FormsContainsIntersectsEncapsulate) {
    Bounds b = Bounds::fromCenterSize({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.min(), Vector3(-1));
    EXPECT_EQ(b.max(), Vector3(1));
    EXPECT_EQ(b.size(), Vector3(2));
    EXPECT_TRUE(b.contains({1, 1, 1}));  // the surface counts
    EXPECT_FALSE(b.contains({1.001f, 0, 0}));
    EXPECT_TRUE(b.intersects(Bounds::fromMinMax({1, 1, 1}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.intersects(Bounds::fromMinMax({1.01f, 0, 0}, {2, 2, 2})));

    // Growing moves the centre too: x goes from -1..1 to -1..3, so the centre shifts to 1.
    b.encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.encapsulate(Bounds{{0, 5, 0}, {0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    // The amount is added to the full size, so each side moves by half of it: 3 becomes 4 and 5.5
    // becomes 6.5.
    b.expand(2.f);
    EXPECT_EQ(b.max(), Vector3(4, 6.5f, 2));

    float d = -1;
    EXPECT_TRUE(Bounds::fromMinMax({-1, -1, 4}, {1, 1, 6}).intersectRay(Ray({0, 0, 0}, {0, 0, 1}), d));
    EXPECT_FLOAT_EQ(d, 4.f);
    EXPECT_FALSE(Bounds::fromMinMax({-1, -1, 4}, {1, 1, 6}).intersectRay(Ray({0, 0, 0}, {0, 0, -1})));
}

TEST(Shapes, RayPlaneAndRect) {
    // The direction is normalised on construction, so getPoint(2) means 2 units along the ray, 5 -
    // 2 = 3, and not 20.
    const Ray r({0, 5, 0}, {0, -10, 0});
    EXPECT_EQ(r.direction, Vector3(0, -1, 0));
    EXPECT_EQ(r.getPoint(2), Vector3(0, 3, 0));

    const Plane ground(Vec3::up, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(ground.getDistanceToPoint({3, 4, 5}), 3.f);
    EXPECT_TRUE(ground.getSide({0, 2, 0}));
    EXPECT_EQ(ground.closestPointOnPlane({3, 4, 5}), Vector3(3, 1, 5));
    float enter = 0;
    EXPECT_TRUE(ground.raycast(r, enter));
    EXPECT_FLOAT_EQ(enter, 4.f);
    // A ray parallel to the plane misses and sets the distance to 0. One pointing away misses too,
    // but leaves a negative distance, so the return value must be read before the distance.
    EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.f);
    EXPECT_FALSE(ground.raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    EXPECT_LT(enter, 0.f);
    // The order of the corners sets which way the normal points: (0, 0, 1) cross (1, 0, 0) is up.
    const Plane tri({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_TRUE(equal(tri.normal, Vec3::up));

    const Rect rect{1, 2, 3, 4};
    EXPECT_TRUE(rect.contains({1, 2}));
    // The low edges belong to the rectangle, the high ones do not: 1 + 3 = 4 is already outside.
    // Likewise rectangles that only share an edge do not overlap, whereas touching Bounds
    // intersect.
    EXPECT_FALSE(rect.contains({4, 2}));
    EXPECT_EQ(rect.center(), Vector2(2.5f, 4));
    EXPECT_TRUE(rect.overlaps(Rect{3, 5, 5, 5}));
    EXPECT_FALSE(rect.overlaps(Rect{4, 2, 1, 1}));
    EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 6), rect);
}

TEST(Shapes, TrsScalesThenRotatesThenMoves) {
    const Matrix4x4 m = trs({10, 0, 0}, euler(0, 90, 0), {2, 2, 2});
    // (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0) and moves to (12, 0, 0). multiplyVector
    // leaves out the move and stops at (2, 0, 0).
    EXPECT_TRUE(equal(multiplyPoint3x4(m, {0, 0, 1}), {12, 0, 0}));
    EXPECT_TRUE(equal(multiplyPoint(m, {0, 0, 1}), {12, 0, 0}));
    EXPECT_TRUE(equal(multiplyVector(m, {0, 0, 1}), {2, 0, 0}));
    EXPECT_TRUE(equal(multiplyPoint3x4(glm::inverse(m), {12, 0, 0}), {0, 0, 1}));
    EXPECT_EQ(getPosition(m), Vector3(10, 0, 0));
}
