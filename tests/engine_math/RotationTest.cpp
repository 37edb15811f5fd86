/*
 * Pins down the conventions of the rotation functions: Euler order, the range of angles read back,
 * look direction, equality and interpolation. Angles are in degrees. Many checks turn a known axis
 * or measure the angle between two rotations instead of comparing components, because one rotation
 * has several Euler triples and two quaternions of opposite sign.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"

using namespace engine;

namespace {

void expectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Angles compared on the circle, so 359.9999 and 0 are neighbours.
void expectAnglesNear(const Vector3& actual, const Vector3& expected, float tol = 1e-3f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(deltaAngle(actual[i], expected[i])), 0.f, tol) << "axis " << i;
}

}  // namespace

TEST(Rotation, EulerTurnsAxesAsTheEngineDoes) {
    struct Case {
        Vector3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, Vec3::forward, Vec3::right},
        {{0, -90, 0}, Vec3::forward, Vec3::left},
        {{90, 0, 0}, Vec3::forward, Vec3::down},
        {{-90, 0, 0}, Vec3::forward, Vec3::up},
        {{0, 0, 90}, Vec3::right, Vec3::up},
        {{0, 180, 0}, Vec3::right, Vec3::left},
        // Order z, then x, then y: these differ from any other order.
        {{90, 90, 0}, Vec3::up, Vec3::right},
        {{0, 90, 90}, Vec3::right, Vec3::up},
        {{90, 0, 90}, Vec3::right, Vec3::forward},
    };
    // Worked for {90, 90, 0} on up: x goes first and tips up to forward, then y swings forward to
    // right. With y first, up would stay put and x would then leave it at forward.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expectNear(euler(c.euler) * c.input, c.expected);
    }
}

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-10, 370, 45}, {350, 10, 45}},
        {{30, 60, 90}, {30, 60, 90}},
        {{-30, -60, -90}, {330, 300, 270}},
        {{120, 0, 0}, {60, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        {{90, 30, 0}, {90, 30, 0}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
    };
    // Whole turns drop out, so -10 reads 350 and 370 reads 10. An x of 120 comes back as 60 with y
    // and z at 180, another triple for the same rotation.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 e = eulerAngles(euler(c.in));
        // The range needs its own check, because the comparison on the circle below would also
        // accept -10 for 350.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.f);
            EXPECT_LT(e[i], 360.f);
        }
        expectAnglesNear(e, c.out);
    }
}

TEST(Rotation, EulerAnglesRebuildTheSameRotation) {
    // Steps of 22.5 from -180 land exactly on -90 and 90, so the grid includes the poles, where y
    // and z turn about the same line.
    for (float x = -180; x <= 180; x += 22.5f)
        for (float y = -180; y <= 180; y += 45)
            for (float z = -180; z <= 180; z += 30) {
                const Quaternion q = euler(x, y, z);
                // Compares rotations and not triples, since the angles read back may differ from
                // x, y and z.
                EXPECT_LT(angle(q, euler(eulerAngles(q))), 0.05f) << x << "," << y << "," << z;
            }
}

TEST(Rotation, GimbalLockKeepsTheWholeTurnInY) {
    // At x = 90 a turn in z acts as the opposite turn in y, so only y - z matters: 20 - 30 = -10.
    // The triple reads back as about {90, 350, 0}.
    const Vector3 e = eulerAngles(euler(90, 20, 30));
    EXPECT_NEAR(e.x, 90.f, 1e-3f);
    EXPECT_EQ(e.z, 0.f);
    EXPECT_LT(angle(euler(e), euler(90, 20, 30)), 0.05f);
}

TEST(Rotation, LookRotationPointsForwardAndLeansUp) {
    expectNear(lookRotation(Vec3::right) * Vec3::forward, Vec3::right);
    expectNear(lookRotation(Vec3::right) * Vec3::up, Vec3::up);
    expectNear(lookRotation(Vec3::back) * Vec3::right, Vec3::left);
    // Up hint along right: the rotation's up is right, its right points down.
    expectNear(lookRotation(Vec3::forward, Vec3::right) * Vec3::up, Vec3::right);
    expectNear(lookRotation(Vec3::forward, Vec3::right) * Vec3::right, Vec3::down);
    // Unnormalised input.
    expectNear(lookRotation({0, 0, 5}, {0, 3, 0}) * Vec3::up, Vec3::up);
    EXPECT_TRUE(equal(lookRotation(Vec3::forward), kIdentity));
}

TEST(Rotation, LookRotationEdgeCases) {
    EXPECT_TRUE(equal(lookRotation(Vec3::zero), kIdentity));
    // A vector this short gives no usable direction and is treated like zero.
    EXPECT_TRUE(equal(lookRotation({1e-7f, 0, 0}), kIdentity));
    // Forward parallel to the up hint still points forward where asked.
    expectNear(lookRotation(Vec3::down) * Vec3::forward, Vec3::down);
    expectNear(lookRotation(Vec3::up) * Vec3::forward, Vec3::up);
}

TEST(Rotation, EqualityAndAngleFollowTheDotProduct) {
    const Quaternion q = euler(10, 20, 30);
    const Quaternion neg(-q.w, -q.x, -q.y, -q.z);
    EXPECT_TRUE(equal(q, q));
    EXPECT_FALSE(equal(q, neg));  // same rotation, but the engine's equality says no
    // The dot product of q and neg is -1. The angle ignores its sign and gives 0, while equality
    // depends on the sign.
    EXPECT_EQ(angle(q, neg), 0.f);
    EXPECT_NEAR(angle(kIdentity, euler(0, 10, 0)), 10.f, 1e-3f);
    // The short way across 180 is 20 degrees, not 340.
    EXPECT_NEAR(angle(euler(0, 0, 170), euler(0, 0, -170)), 20.f, 1e-3f);
    // A tiny difference must read as exactly 0, not as rounding noise.
    EXPECT_EQ(angle(q, euler(10, 20, 30.00001f)), 0.f);
}

TEST(Rotation, SlerpAndLerpTakeTheShortWayAndClamp) {
    const Quaternion a = kIdentity, b = euler(0, 90, 0);
    // The same rotation as b, but its dot product with a is negative, about -0.71. Blending
    // without a sign flip would go the long way round and be at -135 degrees half way, not 45.
    const Quaternion bNeg(-b.w, -b.x, -b.y, -b.z);
    EXPECT_LT(angle(slerp(a, b, 0.5f), euler(0, 45, 0)), 1e-2f);
    EXPECT_LT(angle(slerp(a, bNeg, 0.5f), euler(0, 45, 0)), 1e-2f);
    EXPECT_LT(angle(lerp(a, bNeg, 0.5f), euler(0, 45, 0)), 1e-2f);
    // A factor of 2 stops at b and does not run on to 180 degrees; below, -1 stays at a.
    EXPECT_LT(angle(slerp(a, b, 2.f), b), 1e-2f);
    EXPECT_LT(angle(lerp(a, b, -1.f), a), 1e-2f);
    EXPECT_LT(angle(rotateTowards(a, b, 30.f), euler(0, 30, 0)), 1e-2f);
    // The step of 200 exceeds the 90 degrees left, so the turn ends at b without overshooting.
    EXPECT_LT(angle(rotateTowards(a, b, 200.f), b), 1e-2f);
}

TEST(Rotation, FromToAndAngleAxis) {
    expectNear(fromToRotation(Vec3::right, Vec3::up) * Vec3::right, Vec3::up);
    // Opposite vectors have a zero cross product and so no unique turning axis. Only the end
    // direction is checked, which holds for any valid axis.
    expectNear(fromToRotation(Vec3::forward, Vec3::back) * Vec3::forward, Vec3::back);
    expectNear(fromToRotation({2, 0, 0}, {0, 0, 3}) * Vec3::right, Vec3::forward);
    expectNear(angleAxis(90, Vec3::forward) * Vec3::right, Vec3::up);
    EXPECT_TRUE(equal(angleAxis(45, Vec3::zero), kIdentity));
    float deg;
    Vector3 axis;
    // Both outputs are written by the call. The axis was given with length 2 and comes back with
    // length 1.
    toAngleAxis(angleAxis(30, {0, 2, 0}), deg, axis);
    EXPECT_NEAR(deg, 30.f, 1e-3f);
    expectNear(axis, Vec3::up);
    // Turning and turning back must restore the vector. The tolerance is wider because two
    // rotations of a longer vector add up more rounding.
    expectNear(inverse(euler(10, 20, 30)) * (euler(10, 20, 30) * Vector3(1, 2, 3)), {1, 2, 3}, 1e-4f);
}
