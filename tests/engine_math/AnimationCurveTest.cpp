// Animation curves: Hermite segments between keys, end values outside them, steps on
// infinite tangents.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeysAndReadsZeroWithoutKeys) {
    const AnimationCurve c({Keyframe{0.2f, 1.f, 0, 5}, Keyframe{0.8f, 3.f, -2, 0}});
    EXPECT_EQ(c.Evaluate(-10.f), 1.f);
    EXPECT_EQ(c.Evaluate(0.2f), 1.f);
    EXPECT_EQ(c.Evaluate(0.8f), 3.f);
    EXPECT_EQ(c.Evaluate(10.f), 3.f);
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    EXPECT_EQ(AnimationCurve::Constant(0.7f).Evaluate(3.f), 0.7f);
}

TEST(AnimationCurve, ReadsTheHermiteSegmentBetweenKeys) {
    struct Case {
        Keyframe a, b;
        float t, expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 0}, 0.25f, 0.25f},      // tangents of the slope: a straight line
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.5f, 0.5f},        // flat tangents: smoothstep, half way at the middle
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.25f, 0.15625f},   // 3s^2 - 2s^3
        {{0, 0, 0, 4}, {2, 0, -4, 0}, 1.f, 2.f},         // a bump: h10*2*4 + h11*2*(-4) at s = 0.5
        {{1, 2, 0, 0}, {3, 6, 0, 0}, 2.f, 4.f},          // segment time is normalised
        {{0, 1, 0, inf}, {1, 5, 0, 0}, 0.9f, 1.f},       // a step holds the left value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(AnimationCurve({c.a, c.b}).Evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, KeysGivenOutOfOrderAreSortedAndAMiddleKeyIsHitExactly) {
    const AnimationCurve c({Keyframe{1, 0}, Keyframe{0, 0}, Keyframe{0.5f, 0.9f}});
    EXPECT_EQ(c.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.9f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 0).Evaluate(0.5f), 0.75f);
}
