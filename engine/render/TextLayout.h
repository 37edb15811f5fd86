// Lays text out in a rectangle: rich-text styles (<b>, <i>), line breaks ("\n" and the
// Unicode line-breaking rules of libunibreak, so CJK text breaks between characters and
// Latin text between words), wrapping at the rectangle's width, the nine alignments,
// and best fit: the largest whole font size between a minimum and a maximum at which the
// text fits. Positions are in the rectangle's units with the origin at its lower-left
// corner, y up; one unit is one pixel of the glyphs at font size = units per em.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/FontLibrary.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight,
};

struct TextSettings {
    float fontSize = 40.f;  // units per em
    bool bestFit = false;
    float bestFitMin = 10.f, bestFitMax = 40.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // lines wrap at the rectangle's width; else they run on
    bool richText = true;  // <b>, <i> and the entities &lt; &gt; &amp;
    float lineSpacing = 1.f;
    FontFamily family = FontFamily::Latin;
    FontStyle style = FontStyle::Regular;
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct LaidGlyph {
    char32_t character = 0;
    int page = 0;
    Vector2 min{0.f}, max{0.f};  // the quad
    Vector2 uvMin{0.f}, uvMax{0.f};
    FontStyle style = FontStyle::Regular;
    int line = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;  // the glyphs that draw, in text order (spaces draw none)
    int lineCount = 0;
    float fontSize = 0.f;  // the size used: best fit's choice, or the set size
    Vector2 extent{0.f};   // the widest line and the height of all lines
    std::vector<char32_t> missing;  // characters no face has, each once
    void clear();
};

namespace TextMarkup {
// `text` as literal rich text: its "<" never opens a tag and its "&" never an entity,
// for outside text (puzzle and user names) joined into tagged text.
std::string Escape(std::string_view text);
}  // namespace TextMarkup

class TextLayout {
public:
    static void Generate(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 size,
                         TextLayoutResult& out);
    // The size the text takes at its font size: its lines wrapped at `width` when wrapping
    // and `width` > 0, else unwrapped.
    static Vector2 PreferredSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float width);
};

}  // namespace engine
