// Text layout: wrapping, alignment, best fit, measurement, CJK line breaking, rich-text
// styles and escaping, on the packaged fonts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Turns strings into laid-out glyphs with the current world's font library and checks lines,
// positions, sizes and styles. Most tests go through layOut, which returns the full result; lines
// regroups its glyphs into strings per line, and width measures a text without a box. Expected
// values are mostly derived from measurements taken in the same test, so they do not hard-code the
// fonts' metrics. No frame is stepped: generation is a direct call.
FontLibrary& fonts() { return FontLibrary::of(World::current()); }

// Generate writes into a result the caller owns. A fresh one per call keeps glyphs and missing
// characters of an earlier text out of the comparison.
TextLayoutResult layOut(std::string_view text, const TextSettings& s, Vector2 size) {
    TextLayoutResult r;
    TextLayout::Generate(fonts(), text, s, size, r);
    return r;
}

// The drawn characters of each line, as UTF-32 strings.
std::vector<std::u32string> lines(const TextLayoutResult& r) {
    // Sized by lineCount and not by the glyphs, so a line without drawn characters stays as an
    // empty string. Each glyph's line index must be below that count. Spaces have no glyph, hence
    // "Thequick" in the expectations.
    std::vector<std::u32string> out(static_cast<std::size_t>(r.lineCount));
    for (const LaidGlyph& g : r.glyphs) out[static_cast<std::size_t>(g.line)] += g.character;
    return out;
}

float width(std::string_view text, float size = 40.f) {
    TextSettings s;
    s.fontSize = size;
    // A wrap width of 0 means no limit, so this is the width of the text on one line.
    return TextLayout::PreferredSize(fonts(), text, s, 0.f).x;
}

}  // namespace

TEST(TextLayout, WrapsAtWordsWithinTheWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    };
    // One unit either side of this measured width tests the exact break: with 1 more "brown" still
    // fits on the first line, with 1 less it moves down to "fox". The layouts below use default
    // settings, so this relies on the default font size being the 40 that width measures at.
    const float quickBrown = width("The quick brown");
    const std::vector<Case> cases = {
        {"The quick brown fox", 10000.f, {U"Thequickbrownfox"}},
        {"The quick brown fox", quickBrown + 1.f, {U"Thequickbrown", U"fox"}},
        {"The quick brown fox", quickBrown - 1.f, {U"Thequick", U"brownfox"}},
        {"Hello\nworld", 10000.f, {U"Hello", U"world"}},
        {"Unbreakable", 30.f, {U"U", U"n", U"b", U"r", U"e", U"a", U"k", U"a", U"b", U"l", U"e"}},
    };
    for (const Case& c : cases) {
        const TextLayoutResult r = layOut(c.text, {}, {c.width, 1000.f});
        EXPECT_EQ(lines(r), c.lines) << c.text << " at " << c.width;
        // In the 30-unit box a word is split into single characters, and one character may be
        // wider than the box. The bound is therefore never below 40, the font size.
        for (const LaidGlyph& g : r.glyphs) EXPECT_LE(g.max.x, std::max(c.width, 40.f) + 0.01f) << c.text;
    }
    TextSettings runOn;
    runOn.wrap = false;
    EXPECT_EQ(layOut("The quick brown fox", runOn, {50.f, 100.f}).lineCount, 1);
}

TEST(TextLayout, AlignsTheBlockInTheRectangle) {
    const Vector2 box{400.f, 200.f};
    TextSettings s;
    const TextLayoutResult upperLeft = layOut("Hi", s, box);
    const float w = upperLeft.extent.x, h = upperLeft.extent.y;
    struct Case {
        TextAnchor anchor;
        float dx, dy;
    };
    // Offsets from the upper-left layout, with y pointing up, so lower anchors give negative dy.
    // For a block of 40 by 50 in the 400 by 200 box, the middle centre would move by (400 - 40) /
    // 2 = 180 and -(200 - 50) / 2 = -75.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::UpperCenter, (box.x - w) / 2, 0},
        {TextAnchor::UpperRight, box.x - w, 0},
        {TextAnchor::MiddleLeft, 0, -(box.y - h) / 2},
        {TextAnchor::MiddleCenter, (box.x - w) / 2, -(box.y - h) / 2},
        {TextAnchor::MiddleRight, box.x - w, -(box.y - h) / 2},
        {TextAnchor::LowerLeft, 0, -(box.y - h)},
        {TextAnchor::LowerCenter, (box.x - w) / 2, -(box.y - h)},
        {TextAnchor::LowerRight, box.x - w, -(box.y - h)},
    };
    for (const Case& c : cases) {
        s.alignment = c.anchor;
        const TextLayoutResult r = layOut("Hi", s, box);
        ASSERT_EQ(r.glyphs.size(), 2u);
        // Comparing the same glyph in both layouts cancels its own bearing, so what remains is the
        // shift of the block.
        EXPECT_NEAR(r.glyphs[0].min.x - upperLeft.glyphs[0].min.x, c.dx, 0.01f) << int(c.anchor);
        EXPECT_NEAR(r.glyphs[0].min.y - upperLeft.glyphs[0].min.y, c.dy, 0.01f) << int(c.anchor);
    }
    // Upper-left text starts at the left edge and hangs from the top one.
    EXPECT_LT(upperLeft.glyphs[0].min.x, 5.f);
    EXPECT_LT(upperLeft.glyphs[0].max.y, box.y);
    EXPECT_GT(upperLeft.glyphs[0].max.y, box.y - 15.f);
}

TEST(TextLayout, BestFitChoosesTheLargestSizeThatFits) {
    TextSettings s;
    s.bestFit = true;
    s.bestFitMin = 10;
    s.bestFitMax = 80;
    struct Case {
        const char* text;
        Vector2 box;
    };
    const Case cases[] = {{"Settings and options", {300, 60}}, {"Settings and options", {300, 200}}, {"OK", {1000, 1000}}};
    for (const Case& c : cases) {
        const TextLayoutResult r = layOut(c.text, s, c.box);
        EXPECT_LE(r.extent.x, c.box.x) << c.text;
        EXPECT_LE(r.extent.y, c.box.y) << c.text;
        // At the maximum there is no larger size to try. Below it, the next whole size with best
        // fit off must overflow in width or height, which proves the chosen size is the largest
        // and not merely one that fits.
        if (r.fontSize < s.bestFitMax) {
            TextSettings bigger = s;
            bigger.bestFit = false;
            bigger.fontSize = r.fontSize + 1;
            const TextLayoutResult next = layOut(c.text, bigger, c.box);
            EXPECT_TRUE(next.extent.x > c.box.x || next.extent.y > c.box.y) << c.text << " fits at " << r.fontSize + 1;
        }
    }
    EXPECT_EQ(layOut("OK", s, {1000, 1000}).fontSize, 80.f);
    EXPECT_EQ(layOut("Far too long a text for this box", s, {20, 5}).fontSize, 10.f);  // nothing fits: the minimum
    s.bestFit = false;
    s.fontSize = 33;
    EXPECT_EQ(layOut("Settings", s, {20, 5}).fontSize, 33.f);
}

TEST(TextLayout, MeasuresWidthsAndLineHeights) {
    // Holds only while this pair is laid out without kerning.
    EXPECT_NEAR(width("AB"), width("A") + width("B"), 0.01f);
    EXPECT_NEAR(width("AB", 80.f), 2.f * width("AB"), 0.01f);  // glyphs scale with the size
    TextSettings s;
    const Vector2 one = TextLayout::PreferredSize(fonts(), "Menu", s, 0.f);
    const Vector2 two = TextLayout::PreferredSize(fonts(), "Menu\nMenu", s, 0.f);
    EXPECT_NEAR(two.x, one.x, 0.01f);
    EXPECT_NEAR(two.y, 2.f * one.y, 0.01f);
    EXPECT_GT(one.y, 40.f);  // a line is taller than the em
    // Wrapped at a width, the preferred height counts the wrapped lines.
    EXPECT_NEAR(TextLayout::PreferredSize(fonts(), "Menu Menu", s, one.x + 1.f).y, two.y, 0.01f);
    // Trailing spaces take no width.
    EXPECT_NEAR(width("Menu   "), width("Menu"), 0.01f);
}

TEST(TextLayout, BreaksCjkLinesBetweenCharacters) {
    TextSettings s;
    s.family = FontFamily::Cjk;
    const std::string japanese = "パズルを完成させると、次のステージが開きます。";
    const TextLayoutResult r = layOut(japanese, s, {300.f, 1000.f});
    EXPECT_GT(r.lineCount, 2);
    EXPECT_TRUE(r.missing.empty());
    for (const std::u32string& line : lines(r)) {
        // Stops the test before front() is called on an empty string, which would be undefined.
        ASSERT_FALSE(line.empty());
        // Closing punctuation never starts a line.
        EXPECT_NE(line.front(), U'、');
        EXPECT_NE(line.front(), U'。');
    }
    // The punctuation rule must not be met by letting a mark hang past the edge: a character has
    // to move down with it instead.
    for (const LaidGlyph& g : r.glyphs) EXPECT_LE(g.max.x, 300.01f);
    // Chinese and Korean too; Korean breaks at its spaces.
    EXPECT_GT(layOut("完成拼图后将解锁下一阶段。", s, {200.f, 1000.f}).lineCount, 1);
    const TextLayoutResult korean = layOut("퍼즐을 완성하면 다음 단계가 열립니다", s, {260.f, 1000.f});
    EXPECT_GT(korean.lineCount, 1);
    EXPECT_TRUE(korean.missing.empty());
}

TEST(TextLayout, RichTextTagsGiveBoldAndItalicRuns) {
    // Tags give no glyphs, so the five letters are indices 0 to 4. The nested pair on d combines
    // both styles, and e shows that closing tags restore the regular one.
    const TextLayoutResult r = layOut("a<b>b</b><i>c</i><b><i>d</i></b>e", {}, {1000, 100});
    ASSERT_EQ(r.glyphs.size(), 5u);
    EXPECT_EQ(r.glyphs[0].style, FontStyle::Regular);
    EXPECT_EQ(r.glyphs[1].style, FontStyle::Bold);
    EXPECT_EQ(r.glyphs[2].style, FontStyle::Italic);
    EXPECT_EQ(r.glyphs[3].style, FontStyle::BoldItalic);
    EXPECT_EQ(r.glyphs[4].style, FontStyle::Regular);
    // Bold glyphs are not the regular ones.
    const TextLayoutResult plain = layOut("b", {}, {1000, 100});
    // A different place in the atlas shows that bold has its own glyph image.
    EXPECT_NE(plain.glyphs[0].uvMin, r.glyphs[1].uvMin);
    // Other tags are text.
    EXPECT_EQ(lines(layOut("<u>x", {}, {1000, 100})), std::vector<std::u32string>{U"<u>x"});
    // Without rich text, tags are text too.
    TextSettings raw;
    raw.richText = false;
    EXPECT_EQ(lines(layOut("<b>x", raw, {1000, 100})), std::vector<std::u32string>{U"<b>x"});
    // CJK bold is made synthetically: wider strokes than the regular glyph.
    TextSettings cjk;
    cjk.family = FontFamily::Cjk;
    // Both styles of one character in one layout, so a difference in width can come only from the
    // bold.
    const TextLayoutResult cjkBold = layOut("<b>日</b>日", cjk, {1000, 100});
    ASSERT_EQ(cjkBold.glyphs.size(), 2u);
    EXPECT_GT(cjkBold.glyphs[0].max.x - cjkBold.glyphs[0].min.x, cjkBold.glyphs[1].max.x - cjkBold.glyphs[1].min.x);
}

TEST(TextLayout, EscapedOutsideTextIsShownLiterally) {
    const std::string levelName = "<i>x & <b>y";
    // Only the outside name is escaped; the title's own tags are added afterwards and still work.
    // Escaping the joined string would show the outer tags as text.
    const std::string title = "<b>" + TextMarkup::Escape(levelName) + "</b>";
    const TextLayoutResult r = layOut(title, {}, {1000, 100});
    EXPECT_EQ(lines(r), std::vector<std::u32string>{U"<i>x&<b>y"});
    // If the name's italic tag were parsed, the glyphs after it would be bold italic.
    for (const LaidGlyph& g : r.glyphs) EXPECT_EQ(g.style, FontStyle::Bold) << char(g.character);
}

TEST(TextLayout, CharactersOfNeitherFontAreReportedMissing) {
    // The literal is split before b because a hex escape takes as many hex digits as follow, and b
    // is one. The four bytes decode to the single code point 0x1F004, reported once and drawn as
    // nothing, which leaves the glyphs of a and b.
    const TextLayoutResult r = layOut(std::string("a\xF0\x9F\x80\x84" "b"), {}, {1000, 100});  // a mahjong tile
    EXPECT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(r.missing, std::vector<char32_t>{0x1F004});
    // Check marks and crosses are in the Latin font.
    EXPECT_TRUE(layOut("✓✗", {}, {1000, 100}).missing.empty());
    // A CJK character in a Latin label comes from the CJK font.
    EXPECT_TRUE(layOut("名前", {}, {1000, 100}).missing.empty());
}
