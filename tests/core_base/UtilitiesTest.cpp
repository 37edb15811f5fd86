/*
 * Checks the small shared helpers for rounding, text, UTF-8, lists, colours and bounds. Most tests
 * are tables of inputs and results chosen at the edges: exact halves, null arrays, malformed
 * bytes, hues that wrap past zero. Several helpers report through the log or an out parameter as
 * well as the return value, so those are checked too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/base/Colorx.h"
#include "core/base/Globals.h"
#include "core/base/MathUtil.h"
#include "core/base/RandomUtils.h"
#include "core/base/Utf8.h"
#include "engine/core/Log.h"

namespace {

// The value is divided by the multiple, rounded with halves going to the even neighbour, and
// multiplied back. 0.75 / 0.5 = 1.5 goes to 2 and gives 1.0, while 0.25 / 0.5 = 0.5 goes to 0. In
// the same way 135 becomes 180 but 45 becomes 0.
TEST(MathUtil, RoundingGoesHalfToEven) {
    struct Case { float value, multiple, expected; };
    for (Case c : {Case{0.75f, 0.5f, 1.0f}, Case{0.25f, 0.5f, 0.0f}, Case{2.5f, 1, 2}, Case{3.5f, 1, 4},
                   Case{-0.5f, 1, 0}, Case{-2.5f, 1, -2}, Case{135, 90, 180}, Case{45, 90, 0}})
        EXPECT_EQ(MathUtil::RoundToMultiple(c.value, c.multiple), c.expected) << c.value << " / " << c.multiple;
    // Both inputs are exact in binary, so they are true halves: 12.5 goes down to 12 and 37.5 goes
    // up to 38.
    EXPECT_FLOAT_EQ(MathUtil::LimitDecimalSpaces(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(MathUtil::LimitDecimalSpaces(0.375f, 2), 0.38f);
    EXPECT_EQ(MathUtil::RoundEulerToOrtho({-45, 45, 135}), engine::Vector3(0, 0, 180));
    EXPECT_EQ(RandomUtils::Vector3ToVector3Int({0.5f, 1.5f, -0.5f}), engine::Vector3Int(0, 2, 0));
    engine::Vector3 onRaster{0.03f, 0.045f, -0.015f};
    // Compared exactly: a vector already on the raster must come back without any drift.
    EXPECT_EQ(RandomUtils::CleanUpVector(onRaster, 0.015f), onRaster);
}

TEST(RandomUtils, CleanUpQuaternionKeepsWOnTheFinerRaster) {
    struct Case {
        engine::Quaternion in, expected;  // glm order: w, x, y, z
    };
    for (const Case& k : {
             Case{{0.70710678f, 0.70710678f, 0, 0}, {0.70711f, 0.707f, 0, 0}},
             Case{{0.5f, -0.12349f, 0.0004f, 0.86602540f}, {0.5f, -0.123f, 0, 0.866f}},
             // Already on the raster: unchanged.
             Case{{1, 0, 0, 0}, {1, 0, 0, 0}},
             Case{{0.25f, 0.5f, -0.25f, 0.75f}, {0.25f, 0.5f, -0.25f, 0.75f}},
         }) {
        engine::Quaternion q = RandomUtils::CleanUpQuaternion(k.in);
        EXPECT_FLOAT_EQ(q.x, k.expected.x) << k.in.x;
        EXPECT_FLOAT_EQ(q.y, k.expected.y) << k.in.y;
        EXPECT_FLOAT_EQ(q.z, k.expected.z) << k.in.z;
        EXPECT_FLOAT_EQ(q.w, k.expected.w) << k.in.w;
    }
}

TEST(RandomUtils, ConcatJoinsInOrderAndRefusesMissingArrays) {
    std::vector<int> a{1, 2}, b{3}, none;
    EXPECT_EQ(RandomUtils::Concat(&a, &b), (std::vector<int>{1, 2, 3}));
    // An empty array is valid input; only a null pointer is refused.
    EXPECT_EQ(RandomUtils::Concat(&none, &a), a);
    std::vector<engine::Vector3> v1{{1, 0, 0}}, v2{{0, 2, 0}, {0, 0, 3}};
    EXPECT_EQ(RandomUtils::Concat(&v1, &v2), (std::vector<engine::Vector3>{{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}));
    EXPECT_EQ(v1.size(), 1u);  // the inputs stay as they were

    struct Case {
        bool first, second;
    };
    for (Case k : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        engine::log::Capture log;
        EXPECT_FALSE(RandomUtils::Concat(k.first ? &a : nullptr, k.second ? &b : nullptr));
        // Each message must appear exactly when its own array is missing. With both missing both
        // appear, so the first error must not end the checks early.
        EXPECT_EQ(log.contains(engine::log::Level::Error, "[Concat] array 1 was null"), !k.first);
        EXPECT_EQ(log.contains(engine::log::Level::Error, "[Concat] array 2 was null"), !k.second);
    }
    engine::log::Capture log;
    // A bare nullptr has no element type to deduce, hence the cast.
    EXPECT_FALSE(RandomUtils::Concat(&v1, static_cast<const std::vector<engine::Vector3>*>(nullptr)));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Concat] array 2 was null"));
}

TEST(MathUtil, TimeTexts) {
    EXPECT_EQ(MathUtil::FloatToHoursMinutesSeconds(125.4f), "0:02:05");
    // Rounding comes before the split into units, so 59.5 turns into a full minute and not into 60
    // seconds.
    EXPECT_EQ(MathUtil::FloatToHoursMinutesSeconds(59.5f), "0:01:00");
    EXPECT_EQ(MathUtil::FloatToHoursMinutesSeconds(0), "0:00:00");
    EXPECT_EQ(MathUtil::FloatToHoursMinutesSeconds(3725), "1:02:05");
}

TEST(MathUtil, CoordinatesToRad) {
    // Angles run from 0 up to 2 pi, so straight down is 3 pi / 2 and not -pi / 2.
    EXPECT_FLOAT_EQ(MathUtil::CoordinatesToRad(0, -1), 4.712389f);
    EXPECT_FLOAT_EQ(MathUtil::CoordinatesToRad(1, -1), 7 * 3.1415927f / 4);
    EXPECT_FLOAT_EQ(MathUtil::CoordinatesToRad(-1, 1), 3 * 3.1415927f / 4);
    EXPECT_EQ(MathUtil::CoordinatesToRad(NAN, 1), 0);
}

TEST(RandomUtils, GeometricHelpers) {
    // The zero vector counts as parallel to anything, and so do opposite directions.
    EXPECT_TRUE(RandomUtils::IsParallel({0, 0, 0}, {1, 2, 3}));
    EXPECT_TRUE(RandomUtils::IsParallel({1, 0, 0}, {-2, 0, 0}));
    EXPECT_FALSE(RandomUtils::IsParallel({1, 0, 0}, {0, 1, 0}));
    std::vector<engine::Vector3> v{{4, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}};
    // The list is sorted in place, which is why v[0] changes. With the four values 1, 2, 3, 4
    // there is no single middle, and the upper one, at index 4 / 2 = 2, is taken.
    EXPECT_EQ(RandomUtils::GetMedianVector(v), engine::Vector3(3, 0, 0));
    EXPECT_EQ(v[0], engine::Vector3(1, 0, 0));
}

TEST(RandomUtils, Texts) {
    // These end in 1, 2 and 3 but are exceptions to the st, nd, rd rule.
    for (int d : {11, 12, 13}) EXPECT_EQ(RandomUtils::GetDaySuffix(d), "th");
    EXPECT_EQ(RandomUtils::GetDaySuffix(31), "st");
    EXPECT_EQ(RandomUtils::GetDaySuffix(22), "nd");
    // Only breaks at the two ends go; the one between a and b stays.
    EXPECT_EQ(RandomUtils::TrimBrTag("<br><br>a<br>b<br>"), "a<br>b");
    EXPECT_EQ(RandomUtils::SanitizeString("<b>Ann</b>"), "Ann");
    EXPECT_EQ(RandomUtils::SanitizeString("a@b.c"), "abc");
    // With the flag set, the dots count towards the limit: 12 letters and 3 dots make 15. A text
    // of exactly 15 is left whole.
    EXPECT_EQ(RandomUtils::Truncate("ABCDEFGHIJKLMNOPQRST", 15, true), "ABCDEFGHIJKL...");
    EXPECT_EQ(RandomUtils::Truncate("ABCDEFGHIJKLMNO", 15, true), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(RandomUtils::CapitalizeFirstLetter(""), "");
    EXPECT_EQ(RandomUtils::CapitalizeFirstLetter("abc"), "Abc");
    EXPECT_EQ(RandomUtils::RandomString(0), "");
    using namespace std::chrono;
    // Day comes before month: 4 March gives 04/03.
    EXPECT_EQ(RandomUtils::GetCultureAwareDateFormat(local_days{2021y / March / 4}), "04/03/2021");
}

// Names in Korean, Japanese or Chinese take three bytes a character: lengths are code points.
TEST(RandomUtils, TextLengthsCountCharactersNotBytes) {
    // Twelve characters exceed 11, so 8 are kept and the dots fill the rest.
    EXPECT_EQ(RandomUtils::Truncate("퍼즐의이름이아주길어요끝", 11, true), "퍼즐의이름이아주...");
    EXPECT_EQ(RandomUtils::Truncate("パズルの名前", 6, true), "パズルの名前");
    // Without the flag the dots come on top: 5 characters are kept and the result is 8 long.
    EXPECT_EQ(RandomUtils::Truncate("拼图名字很长的", 5, false), "拼图名字很...");
    // The first letter takes two bytes here, so it has to be decoded before its case can change.
    // Hangul has no case, and bytes that are not valid UTF-8 come back untouched.
    EXPECT_EQ(RandomUtils::CapitalizeFirstLetter("éclair"), "Éclair");
    EXPECT_EQ(RandomUtils::CapitalizeFirstLetter("ёлка"), "Ёлка");
    EXPECT_EQ(RandomUtils::CapitalizeFirstLetter("한국어"), "한국어");
    EXPECT_EQ(RandomUtils::CapitalizeFirstLetter("\xff\xfe"), "\xff\xfe");
}

// A run of bytes that starts out like a valid character but breaks off is replaced as a whole, so
// \xe2\x82 gives one replacement. In the surrogate case the second byte is already not allowed
// after \xed, so each of the three bytes is replaced by itself.
TEST(Utf8, InvalidSubpartsBecomeOneReplacementEach) {
    struct Case { std::string in, valid; std::size_t length; };
    const std::string r = "\xef\xbf\xbd";
    for (const Case& c : std::vector<Case>{
             {"abc", "abc", 3},
             {"\xed\x95\x9c", "\xed\x95\x9c", 1},
             {"a\xff" "b", "a" + r + "b", 3},
             {"\xe2\x82", r, 1},                      // cut short
             {"\xc0\xaf", r + r, 2},                  // overlong
             {"\xed\xa0\x80", r + r + r, 3},          // a surrogate
             {"\xf4\x90\x80\x80", r + r + r + r, 4}, // beyond U+10FFFF
             {"\xf0\x9f\x98\x80x", "\xf0\x9f\x98\x80x", 2},
         }) {
        EXPECT_EQ(utf8::Valid(c.in), c.valid) << c.in;
        // A text is valid exactly when repairing it changes nothing.
        EXPECT_EQ(utf8::IsValid(c.in), c.in == c.valid) << c.in;
        EXPECT_EQ(utf8::Length(c.in), c.length) << c.in;
    }
    // The prefix counts characters: one of them is three bytes here.
    EXPECT_EQ(utf8::Prefix("\xed\x95\x9c\xea\xb5\xad", 1), "\xed\x95\x9c");
}

TEST(RandomUtils, ListHelpers) {
    int common = -1;
    EXPECT_TRUE(RandomUtils::FindFirstCommonElement<int>({3, 1, 2}, {2, 1}, common));
    // The first list's order decides: 1 comes before 2 there, although the second list starts with
    // 2.
    EXPECT_EQ(common, 1);
    EXPECT_FALSE(RandomUtils::FindFirstCommonElement<int>({3}, {2}, common));
    // Without a match the out value is reset to 0 and does not keep the earlier 1.
    EXPECT_EQ(common, 0);
    std::vector<int> one{7};
    RandomUtils::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(RandomUtils::GetLegibleTextColor({1, 1, 0, 1}), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(RandomUtils::GetLegibleTextColor({0, 0, 1, 1}), (engine::Color{1, 1, 1, 1}));
}

// Alpha is not compared. The tolerance allows for the way through hue, saturation and brightness
// and back.
void expectColor(engine::Color c, float r, float g, float b) {
    EXPECT_NEAR(c.r, r, 1e-4);
    EXPECT_NEAR(c.g, g, 1e-4);
    EXPECT_NEAR(c.b, b, 1e-4);
}

TEST(Colorx, HueTakesTheShorterWayAndWraps) {
    // Red has hue 0 and blue 2/3. The shorter way runs backwards through 1, and its middle is 5/6,
    // magenta.
    expectColor(Colorx::Slerp({1, 0, 0, 1}, {0, 0, 1, 1}, 0.5f), 1, 0, 1);  // magenta, not green
    // Hue 0.9 to 0.1 crosses 0: halfway is pure red (hue 0), not cyan.
    engine::Color a = HSBColor{0.9f, 1, 1, 1}.ToColor(), b = HSBColor{0.1f, 1, 1, 1}.ToColor();
    expectColor(Colorx::Slerp(a, b, 0.5f), 1, 0, 0);
    // The way from 0.9 to 0.1 is 0.2 long across the wrap, so a quarter of it gives 0.9 + 0.05 =
    // 0.95.
    EXPECT_NEAR(HSBColor::FromColor(Colorx::Slerp(a, b, 0.25f)).h, 0.95f, 1e-4);
    // From black the hue is the colour's all the way.
    HSBColor quarter = HSBColor::FromColor(Colorx::Slerp({0, 0, 0, 1}, {0, 1, 0, 1}, 0.25f));
    EXPECT_NEAR(quarter.h, 1.0f / 3, 1e-4);
    // Only the brightness grows from black, a quarter of the way from 0 to 1.
    EXPECT_NEAR(quarter.b, 0.25f, 1e-4);
    // t is clamped.
    expectColor(Colorx::Slerp({1, 0, 0, 1}, {0, 0, 1, 1}, 7), 0, 0, 1);
}

// The setters are overloaded on the number type: an integer counts in 360ths and a float is a
// fraction. So 120 gives hue 1/3, green, and a brightness of 90 gives 0.25. The zero saturation is
// written as 0.0f to pick the float overload.
TEST(Colorx, SettersReplaceOneChannelAndKeepAlpha) {
    const engine::Color red{1, 0, 0, 0.5f};
    struct Case {
        const char* what;
        void (*set)(engine::Color, engine::Color&);
        engine::Color expected;
    };
    for (const Case& k : {
             Case{"hue 120 of 360", [](engine::Color c, engine::Color& o) { Colorx::H(c, 120, o); }, {0, 1, 0, 0.5f}},
             Case{"hue 0.5", [](engine::Color c, engine::Color& o) { Colorx::H(c, 0.5f, o); }, {0, 1, 1, 0.5f}},
             Case{"saturation 180 of 360", [](engine::Color c, engine::Color& o) { Colorx::S(c, 180, o); },
                  {1, 0.5f, 0.5f, 0.5f}},
             Case{"saturation 0", [](engine::Color c, engine::Color& o) { Colorx::S(c, 0.0f, o); }, {1, 1, 1, 0.5f}},
             Case{"brightness 90 of 360", [](engine::Color c, engine::Color& o) { Colorx::B(c, 90, o); },
                  {0.25f, 0, 0, 0.5f}},
             Case{"brightness 0.5", [](engine::Color c, engine::Color& o) { Colorx::B(c, 0.5f, o); }, {0.5f, 0, 0, 0.5f}},
         }) {
        // The out colour starts with values no case expects, so a channel left unwritten would
        // show.
        engine::Color out{9, 9, 9, 9};
        k.set(red, out);
        SCOPED_TRACE(k.what);
        expectColor(out, k.expected.r, k.expected.g, k.expected.b);
        EXPECT_EQ(out.a, k.expected.a);
    }
    // A grey has no hue to replace: setting one leaves it grey.
    engine::Color out;
    Colorx::H(engine::Color{0.5f, 0.5f, 0.5f, 1}, 240, out);
    expectColor(out, 0.5f, 0.5f, 0.5f);
}

TEST(Globals, Constants) {
    EXPECT_EQ(Globals::GridSize, 0.03f);
    EXPECT_EQ(Globals::CustomPuzzleFileExtension, ".cube");
    EXPECT_EQ(Globals::PuzzleAnchorKey, "PuzzleAnchor");
}

}  // namespace

namespace {
TEST(RandomUtils, BoundsFromPointList) {
    // A single point gives empty bounds at the origin, not at the point.
    engine::Bounds one = RandomUtils::BoundsFromPointList({{5, 5, 5}});
    EXPECT_EQ(one.center, engine::Vector3(0));
    EXPECT_EQ(one.extents, engine::Vector3(0));
    engine::Bounds two = RandomUtils::BoundsFromPointList({{0, 0, 0}, {2, 4, -2}});
    // The corners are (0, 0, -2) and (2, 4, 0); the centre is their midpoint and the extents are
    // half the size.
    EXPECT_EQ(two.center, engine::Vector3(1, 2, -1));
    EXPECT_EQ(two.extents, engine::Vector3(1, 2, 1));
}
}  // namespace

#include "core/base/BoundsExtensions.h"

namespace {
// A camera looking down +z that maps x and y straight to pixels, 100 per metre.
struct FlatCamera {
    engine::Vector3 worldToScreenPoint(const engine::Vector3& p) const { return {p.x * 100, p.y * 100, p.z}; }
};

// The centre maps to (100, 200). Half of the x extent 0.4 is 0.2, or 20 pixels to each side, so x
// starts at 80 and the width is 40. In y, half of 0.2 gives 10 pixels, hence 190 and 20. A null
// camera gives a default rectangle.
TEST(BoundsExtensions, ToScreenSpaceUsesHalfTheExtents) {
    engine::Bounds box{{1, 2, 3}, {0.4f, 0.2f, 1}};
    FlatCamera camera;
    engine::Rect r = BoundsExtensions::ToScreenSpace(box, &camera);
    EXPECT_NEAR(r.x, 80, 1e-3f);
    EXPECT_NEAR(r.y, 190, 1e-3f);
    EXPECT_NEAR(r.width, 40, 1e-3f);
    EXPECT_NEAR(r.height, 20, 1e-3f);
    EXPECT_EQ(BoundsExtensions::ToScreenSpace(box, static_cast<const FlatCamera*>(nullptr)), engine::Rect{});
}
}  // namespace
