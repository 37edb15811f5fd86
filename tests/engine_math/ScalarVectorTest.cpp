/*
 * Checks the scalar helpers and the vector functions against worked values; no test shares state
 * with another. EXPECT_EQ stands where a result can be matched exactly, a tolerance or equal()
 * where arithmetic may round. In the damping test the position and velocity left by one call feed
 * the next.
 */
#include <gtest/gtest.h>

#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"

using namespace engine;

TEST(Scalar, RoundingSendsHalvesToEven) {
    // 0.49999997f is the largest float below 0.5. Adding 0.5 to it in float rounds up to 1, so
    // rounding by floor(x + 0.5) would give 1 here instead of 0.
    struct Case {
        float in;
        int out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2},
                 {0.49999997f, 0}, {2.5000002f, 3}, {-3.7f, -4}, {7.f, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(floorToInt(-0.5f), -1);
    EXPECT_EQ(ceilToInt(-0.5f), 0);
    const Vector3Int r = roundToInt(Vector3(0.5f, 1.5f, -2.5f));
    EXPECT_EQ(r, Vector3Int(0, 2, -2));
}

TEST(Scalar, ClampLerpAndWrapping) {
    EXPECT_EQ(clamp01(1.5f), 1.f);
    EXPECT_EQ(lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_EQ(lerpUnclamped(0.f, 10.f, 1.5f), 15.f);
    EXPECT_EQ(inverseLerp(2.f, 4.f, 3.f), 0.5f);
    EXPECT_EQ(inverseLerp(2.f, 4.f, 9.f), 1.f);
    // Equal ends would mean a division by zero; the expected answer is 0, not NaN or infinity.
    EXPECT_EQ(inverseLerp(2.f, 2.f, 3.f), 0.f);
    // Negative input wraps upwards: -1 + 3 = 2, where fmod would give -1.
    EXPECT_FLOAT_EQ(repeat(-1.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(repeat(7.f, 3.f), 1.f);
    // The value climbs to 3 and then comes back: 5 is 2 past the turn, so 3 - 2 = 1.
    EXPECT_FLOAT_EQ(pingPong(5.f, 3.f), 1.f);
    EXPECT_FLOAT_EQ(pingPong(2.f, 3.f), 2.f);
    // 10 - 350 = -340; a full turn added gives the shorter way round, 20.
    EXPECT_FLOAT_EQ(deltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(deltaAngle(10.f, 350.f), -20.f);
    EXPECT_EQ(moveTowards(0.f, 1.f, 0.25f), 0.25f);
    EXPECT_EQ(moveTowards(0.9f, 1.f, 0.25f), 1.f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    EXPECT_EQ(sign(0.f), 1.f);
    EXPECT_TRUE(approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(approximately(1.f, 1.0001f));
}

TEST(Scalar, SmoothDampArrivesWithoutOvershoot) {
    float x = 0.f, v = 0.f;
    float last = x;
    for (int i = 0; i < 200; ++i) {
        // v has to live outside the loop: it holds the speed reached so far, and a reset would
        // start each step from rest.
        x = smoothDamp(x, 1.f, v, 0.3f, 1.f / 60.f);
        EXPECT_LE(x, 1.f);
        EXPECT_GE(x, last);
        last = x;
    }
    EXPECT_NEAR(x, 1.f, 1e-3f);
    // A paused frame changes nothing and leaves the velocity finite.
    float v2 = 0.5f;
    // With a time step of 0, a velocity taken as distance over time would be 0 / 0, and the check
    // on v2 would fail on the NaN.
    EXPECT_EQ(smoothDamp(0.25f, 0.25f, v2, 0.3f, 0.f), 0.25f);
    EXPECT_EQ(v2, 0.5f);
    // Speed cap: at most maxSpeed * dt per step from rest.
    float v3 = 0.f;
    EXPECT_LE(smoothDamp(0.f, 100.f, v3, 0.1f, 0.1f, 1.f), 0.1f + 1e-6f);

    Vector3 p(0.f), pv(0.f);
    for (int i = 0; i < 200; ++i) p = smoothDamp(p, Vector3(1, 2, 3), pv, 0.3f, 1.f / 60.f);
    EXPECT_TRUE(sqrMagnitude(p - Vector3(1, 2, 3)) < 1e-4f);
}

TEST(VectorMath, NormalisingTinyVectorsGivesZero) {
    EXPECT_EQ(normalized(Vector3(1e-5f, 0, 0)), Vector3(0.f));
    EXPECT_EQ(normalized(Vector3(0, 0, 0)), Vector3(0.f));
    // Just over the cutoff: a length of 1e-5 still counts as zero, 1.1e-5 gives a full unit
    // vector.
    EXPECT_TRUE(equal(normalized(Vector3(1.1e-5f, 0, 0)), Vector3(1, 0, 0)));
    EXPECT_TRUE(equal(normalized(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f)));
    EXPECT_EQ(normalized(Vector2(0, 1e-6f)), Vector2(0.f));
}

TEST(VectorMath, AngleOfNearZeroVectorsIsZero) {
    struct Case {
        Vector3 a, b;
        float deg;
    } cases[] = {
        {Vec3::right, Vec3::up, 90.f},     {Vec3::right, Vec3::left, 180.f}, {Vec3::right, {2, 0, 0}, 0.f},
        {{1, 1, 0}, Vec3::right, 45.f},    {Vec3::zero, Vec3::up, 0.f},
        // The test is on the product of the lengths: one short vector still has an angle.
        {{1e-8f, 0, 0}, Vec3::up, 90.f},   {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0.f},
    };
    // The last two rows lie on either side of the cutoff: a length product of 1e-8 keeps its 90
    // degrees, 1e-16 gives 0.
    for (const Case& c : cases) EXPECT_NEAR(angle(c.a, c.b), c.deg, 1e-3f);
    EXPECT_NEAR(signedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.f, 1e-3f);
    EXPECT_NEAR(signedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.f, 1e-3f);
}

TEST(VectorMath, EqualityUsesSquaredDifferenceThreshold) {
    EXPECT_TRUE(equal(Vector3(1, 2, 3), Vector3(1, 2, 3) + Vector3(1e-6f)));
    // Squared, 9.9e-6 is about 9.8e-11 and 1.0001e-5 just over 1e-10, so these two lines pin the
    // threshold between them.
    EXPECT_TRUE(equal(Vector3(0, 0, 0), Vector3(9.9e-6f, 0, 0)));
    EXPECT_FALSE(equal(Vector3(0, 0, 0), Vector3(1.0001e-5f, 0, 0)));
    EXPECT_FALSE(equal(Vector3(0, 0, 0), Vector3(1e-4f, 0, 0)));
}

TEST(VectorMath, MovesProjectionsAndBlends) {
    EXPECT_EQ(moveTowards(Vector3(0.f), Vector3(10, 0, 0), 2.f), Vector3(2, 0, 0));
    EXPECT_EQ(moveTowards(Vector3(0.f), Vector3(1, 0, 0), 2.f), Vector3(1, 0, 0));
    // The target need not be a unit vector: dot 8 over squared length 4 is 2, times (0, 2, 0)
    // gives (0, 4, 0).
    EXPECT_TRUE(equal(project({3, 4, 0}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(equal(projectOnPlane({3, 4, 0}, {0, 2, 0}), {3, 0, 0}));
    EXPECT_EQ(project({3, 4, 0}, Vec3::zero), Vec3::zero);
    EXPECT_TRUE(equal(reflect({1, -1, 0}, Vec3::up), {1, 1, 0}));
    EXPECT_TRUE(equal(lerp(Vector3(0.f), Vector3(2, 4, 6), 0.5f), {1, 2, 3}));
    EXPECT_TRUE(equal(lerp(Vector3(0.f), Vector3(2, 4, 6), 3.f), {2, 4, 6}));
    EXPECT_TRUE(equal(clampMagnitude({3, 0, 4}, 1.f), {0.6f, 0, 0.8f}));
}
