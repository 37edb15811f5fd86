/*
 * Checks colour conversion, blending and byte packing against worked values, then the random
 * generator's repeatability and ranges. The generators get fixed seeds, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"

using namespace engine;

TEST(Color, HsvOfKnownColours) {
    // Hue is a fraction of a full turn: {1, 0.5, 0} lies at 30 of 360 degrees, so 1/12. {1, 0,
    // 0.5} lies at -30 degrees and must wrap to 11/12. Grey and black have no hue and report 0.
    struct Case {
        Color c;
        Hsv hsv;
    } cases[] = {
        {Colors::red, {0, 1, 1}},          {Colors::green, {1.f / 3, 1, 1}}, {Colors::blue, {2.f / 3, 1, 1}},
        {Colors::cyan, {0.5f, 1, 1}},      {Colors::magenta, {5.f / 6, 1, 1}}, {Colors::gray, {0, 0, 0.5f}},
        {Colors::black, {0, 0, 0}},        {{1, 0.5f, 0, 1}, {1.f / 12, 1, 1}}, {{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f}},
        {{1, 0, 0.5f, 1}, {11.f / 12, 1, 1}},
    };
    for (const Case& c : cases) {
        const Hsv got = rgbToHsv(c.c);
        EXPECT_NEAR(got.h, c.hsv.h, 1e-6f);
        EXPECT_NEAR(got.s, c.hsv.s, 1e-6f);
        EXPECT_NEAR(got.v, c.hsv.v, 1e-6f);
    }
}

TEST(Color, HsvRoundTrips) {
    for (float r = 0; r <= 1.f; r += 0.125f)
        for (float g = 0; g <= 1.f; g += 0.25f)
            for (float b = 0; b <= 1.f; b += 0.2f) {
                const Color c{r, g, b, 1};
                const Color back = hsvToRgb(rgbToHsv(c));
                EXPECT_NEAR(back.r, r, 1e-5f);
                EXPECT_NEAR(back.g, g, 1e-5f);
                EXPECT_NEAR(back.b, b, 1e-5f);
            }
    // Hue 1 wraps to red; out-of-range values clamp only when asked.
    EXPECT_TRUE(equal(hsvToRgb(1.f, 1, 1), Colors::red));
    EXPECT_EQ(hsvToRgb(0.f, 0.f, 2.f).r, 2.f);
    // Passing false turns the clamp on; with the argument left out, a value of 2 comes through as
    // 2.
    EXPECT_EQ(hsvToRgb(0.f, 0.f, 2.f, false).r, 1.f);
}

TEST(Color, BlendsAndBytes) {
    EXPECT_TRUE(equal(lerp(Colors::black, Colors::white, 0.5f), {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(equal(lerp(Colors::black, Colors::white, 4.f), Colors::white));
    EXPECT_EQ((Color32::from({0.5f, 1.5f, -1, 1})), (Color32{128, 255, 0, 255}));  // 127.5 goes to even 128
    // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4; rounding halves up would give 3 and 4.
    EXPECT_EQ((Color32::from({2.5f / 255, 3.5f / 255, 0, 0})), (Color32{2, 4, 0, 0}));
    EXPECT_TRUE(equal((Color32{255, 0, 51, 255}).toColor(), {1, 0, 0.2f, 1}));
    EXPECT_FLOAT_EQ((Color{1, 1, 1, 1}).grayscale(), 1.f);
}

TEST(Random, SeededSequencesRepeat) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const float va = a.value();
        EXPECT_EQ(va, b.value());
        // One difference in 50 draws is enough, since two seeds may agree on a single value by
        // chance.
        differs |= va != c.value();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesAndShapes) {
    Random r(1);
    std::set<int> seen;
    // 2000 draws over 36 integers average about 55 hits each, enough to expect every one to be
    // seen.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(0, 36);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 36);
        seen.insert(v);
        const float f = r.range(-2.f, 3.f);
        EXPECT_GE(f, -2.f);
        EXPECT_LE(f, 3.f);
        const float u = r.value();
        EXPECT_GE(u, 0.f);
        EXPECT_LE(u, 1.f);
        EXPECT_LE(sqrMagnitude(r.insideUnitSphere()), 1.f);
        EXPECT_NEAR(magnitude(r.onUnitSphere()), 1.f, 1e-5f);
        EXPECT_LE(sqrMagnitude(r.insideUnitCircle()), 1.f);
    }
    EXPECT_EQ(seen.size(), 36u);  // every value reachable, the maximum never
    // Equal bounds leave no value below the maximum, so the bound itself is returned.
    EXPECT_EQ(r.range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // With the bounds reversed the first stays inclusive and the second exclusive: 5, 4 or 3,
        // but not 2.
        const int v = r.range(5, 2);
        EXPECT_GT(v, 2);
        EXPECT_LE(v, 5);
    }
}
