// Block glyphs for letter-shaped puzzles: a tall Latin alphabet, a compact one for the
// title, and the few Japanese, Korean and Chinese glyphs of the game's name. Glyphs are
// drawn face-connected where the letter allows, so their cubes can be cut into pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class GlyphFont {
public:
    // "large" (5 x 7 Latin), "small" (5 rows, narrow Latin) or "cjk" (the name glyphs).
    // Rows top to bottom; '#' is a cube. Empty when the font has no such glyph.
    static std::vector<std::string> glyph(std::string_view font, std::string_view utf8Char);
    // Splits UTF-8 text into its characters.
    static std::vector<std::string> characters(std::string_view utf8);
};
