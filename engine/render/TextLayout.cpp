/*
 * Turns marked-up UTF-8 into positioned glyph quads. parse() strips tags and entities and yields
 * parallel arrays of characters, styles and break classes; breakLines() cuts them into index
 * ranges for one scale and measure() sums those up. Generate() repeats the last two steps for each
 * size best fit tries, then once more for the chosen size, and places the glyphs. Glyph metrics
 * are stored at FontLibrary::ReferenceSize and multiplied by a scale, so text is parsed only once
 * per call.
 */
#include "engine/render/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The three arrays share one index, so a character must never be added without its style.
struct Styled {
    std::vector<char32_t> chars;
    std::vector<FontStyle> styles;
    std::vector<char> breaks;  // after each character: LINEBREAK_*
};

bool startsWith(std::string_view s, std::size_t at, std::string_view what) { return s.substr(at, what.size()) == what; }

// One UTF-8 sequence at `at`; a broken one reads as U+FFFD and one byte.
char32_t decode(std::string_view s, std::size_t& at) {
    const auto b = static_cast<unsigned char>(s[at]);
    // Stray continuation bytes and lead bytes from 0xF8 up give -1.
    const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra == 0) {
        ++at;
        return b;
    }
    // at + extra is the index of the last byte needed: three bytes starting at 5 need index 7,
    // which a 7-byte string lacks.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size()) {
        ++at;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3, and the loop
    // makes 3 << 6 | 0x29 = 0xE9.
    char32_t c = b & (0x7F >> (extra + 1));
    for (int i = 1; i <= extra; ++i) {
        const auto n = static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
        if ((n & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = c << 6 | (n & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Tags are counted as depths, so in "<b><b>x</b>y</b>" the y is still bold, and a stray closing
// tag stops at zero. Only the exact lower-case tags match; any other "<" is kept as text.
void parse(std::string_view text, const TextSettings& settings, Styled& out) {
    int bold = 0, italic = 0;
    struct Tag {
        std::string_view text;
        int* depth;
        int change;
    };
    const Tag tags[] = {{"<b>", &bold, 1}, {"</b>", &bold, -1}, {"<i>", &italic, 1}, {"</i>", &italic, -1}};
    const struct {
        std::string_view text;
        char32_t c;
    } entities[] = {{"&lt;", U'<'}, {"&gt;", U'>'}, {"&amp;", U'&'}};
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        bool literal = false;
        if (settings.richText && text[at] == '<') {
            bool tag = false;
            for (const Tag& t : tags)
                if (startsWith(text, at, t.text)) {
                    *t.depth = std::max(0, *t.depth + t.change);
                    at += t.text.size();
                    tag = true;
                    break;
                }
            if (tag) continue;
        }
        if (settings.richText && text[at] == '&')
            for (const auto& e : entities)
                if (startsWith(text, at, e.text)) {
                    // The cursor moves past the entity, so its result is never read as markup:
                    // "&amp;lt;" shows as "&lt;".
                    c = e.c;
                    at += e.text.size();
                    literal = true;
                    break;
                }
        if (!literal) c = decode(text, at);
        // Dropping carriage returns makes "\r\n" a single line feed.
        if (c == U'\r') continue;
        FontStyle style = settings.style;
        if (bold > 0) style = style | FontStyle::Bold;
        if (italic > 0) style = style | FontStyle::Italic;
        out.chars.push_back(c);
        out.styles.push_back(style);
    }
    // Runs once per process, ahead of the first break lookup.
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    out.breaks.resize(out.chars.size());
    if (!out.chars.empty())
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(out.chars.data()), out.chars.size(), nullptr,
                             out.breaks.data());
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }

struct Line {
    std::size_t begin, end;  // characters [begin, end), without the line feed
    float width;             // without trailing spaces
};

// Breaks the characters into lines at the font size's scale.
void breakLines(FontLibrary& fonts, const TextSettings& settings, const Styled& s, float scale, float maxWidth,
                std::vector<Line>& lines) {
    // Empty text gives no lines, while text ending in a line feed gives a last empty one.
    lines.clear();
    const std::size_t n = s.chars.size();
    if (n == 0) return;
    const auto advance = [&](std::size_t i) { return fonts.glyph(settings.family, s.styles[i], s.chars[i]).advance * scale; };
    // Trailing spaces stay in the range but not in the width, so they don't shift centred or
    // right-aligned text.
    const auto close = [&](std::size_t begin, std::size_t end) {
        std::size_t last = end;
        while (last > begin && isSpace(s.chars[last - 1])) --last;
        float w = 0.f;
        for (std::size_t i = begin; i < last; ++i) w += advance(i);
        lines.push_back({begin, end, w});
    };
    const bool wrap = settings.wrap && maxWidth > 0.f;
    std::size_t begin = 0, i = 0;
    std::ptrdiff_t lastBreak = -1;
    float x = 0.f;
    while (i < n) {
        const char32_t c = s.chars[i];
        if (c == U'\n') {
            close(begin, i);
            begin = ++i;
            x = 0.f;
            lastBreak = -1;
            continue;
        }
        const float a = advance(i);
        // Spaces may hang over the edge without wrapping. The test i > begin keeps at least one
        // character on each line, without which a glyph wider than the rectangle would loop
        // forever. The small tolerance absorbs rounding.
        if (wrap && i > begin && !isSpace(c) && x + a > maxWidth + 1e-3f) {
            // Cuts after the last allowed break, or in mid-word when the line has none. If the d
            // of "ab cd" overflows, the break after index 2 gives the line [0, 3).
            const std::size_t end = lastBreak >= static_cast<std::ptrdiff_t>(begin) ? static_cast<std::size_t>(lastBreak) + 1 : i;
            close(begin, end);
            // Steps back to the cut, so characters carried over are measured again on the new
            // line.
            begin = i = end;
            x = 0.f;
            lastBreak = -1;
            continue;
        }
        x += a;
        if (s.breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = static_cast<std::ptrdiff_t>(i);
        ++i;
    }
    close(begin, n);
}

struct Measured {
    float width = 0.f, height = 0.f;
};

Measured measure(FontLibrary& fonts, const TextSettings& settings, float size, const std::vector<Line>& lines) {
    Measured m;
    for (const Line& l : lines) m.width = std::max(m.width, l.width);
    const float scale = size / FontLibrary::ReferenceSize;
    // Every line counts in full, including the last, so line spacing also stretches a single line.
    m.height = static_cast<float>(lines.size()) * fonts.lineHeight(settings.family) * scale * settings.lineSpacing;
    return m;
}

}  // namespace

void TextLayoutResult::clear() {
    glyphs.clear();
    missing.clear();
    lineCount = 0;
    fontSize = 0.f;
    extent = Vector2(0.f);
}

std::string TextMarkup::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Working byte by byte is enough, since neither "<" nor "&" occurs inside a multi-byte UTF-8
    // sequence. A lone ">" opens nothing and stays.
    for (const char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

void TextLayout::Generate(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 size,
                          TextLayoutResult& out) {
    out.clear();
    Styled s;
    parse(text, settings, s);
    std::vector<Line> lines;
    float fontSize = settings.fontSize;
    if (settings.bestFit) {
        // The largest whole size that fits; the minimum when none does.
        int lo = static_cast<int>(std::ceil(settings.bestFitMin)), hi = static_cast<int>(std::floor(settings.bestFitMax));
        int best = lo;
        // Binary search: with 10 to 40 it tries 25, then 33 if that fits or 17 if not.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            breakLines(fonts, settings, s, static_cast<float>(mid) / FontLibrary::ReferenceSize, size.x, lines);
            const Measured m = measure(fonts, settings, static_cast<float>(mid), lines);
            if (m.width <= size.x + 1e-3f && m.height <= size.y + 1e-3f) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        fontSize = static_cast<float>(best);
    }
    const float scale = fontSize / FontLibrary::ReferenceSize;
    // Needed after best fit too, because lines then holds the last size tried, which may be one
    // that failed.
    breakLines(fonts, settings, s, scale, size.x, lines);
    const Measured m = measure(fonts, settings, fontSize, lines);
    out.fontSize = fontSize;
    out.lineCount = static_cast<int>(lines.size());
    out.extent = {m.width, m.height};

    // Relies on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
    const float lineHeight = fonts.lineHeight(settings.family) * scale * settings.lineSpacing;
    // Top edge of the text block, y up. For a height of 100 and text 40 high it is 100, 70 or 40.
    const float top = row == 0 ? size.y : row == 1 ? (size.y + m.height) * 0.5f : m.height;
    const float ascender = fonts.ascender(settings.family) * scale;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& l = lines[k];
        float x = column == 0 ? 0.f : column == 1 ? (size.x - l.width) * 0.5f : size.x - l.width;
        const float baseline = top - ascender - static_cast<float>(k) * lineHeight;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const GlyphInfo& g = fonts.glyph(settings.family, s.styles[i], s.chars[i]);
            if (!g.present) {
                // A missing character is reported once and takes no room here; missing spaces are
                // not reported.
                if (!isSpace(s.chars[i]) && std::find(out.missing.begin(), out.missing.end(), s.chars[i]) == out.missing.end())
                    out.missing.push_back(s.chars[i]);
                continue;
            }
            // A glyph without a page, such as a space, draws nothing but still moves x.
            if (g.page >= 0) {
                LaidGlyph& q = out.glyphs.emplace_back();
                q.character = s.chars[i];
                q.page = g.page;
                q.min = Vector2(x, baseline) + g.offset * scale;
                q.max = q.min + g.size * scale;
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                q.style = s.styles[i];
                q.line = static_cast<int>(k);
            }
            x += g.advance * scale;
        }
    }
}

Vector2 TextLayout::PreferredSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float width) {
    Styled s;
    parse(text, settings, s);
    std::vector<Line> lines;
    // Uses the set font size even when best fit is on. A width of 0 turns wrapping off in
    // breakLines().
    breakLines(fonts, settings, s, settings.fontSize / FontLibrary::ReferenceSize, settings.wrap ? width : 0.f, lines);
    const Measured m = measure(fonts, settings, settings.fontSize, lines);
    return {m.width, m.height};
}

}  // namespace engine
