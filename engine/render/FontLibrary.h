// The fonts of one world and the glyph atlas they draw from. Faces are FreeType faces of
// the packaged fonts, read on first use; glyphs are rendered once each, at one reference
// size, into atlas pages of at most 1024 x 1024 made as they fill, and labels scale them
// to their font size. Two families: Latin (DejaVu Sans with its bold and oblique faces)
// and CJK (WenQuanYi Micro Hei, bold and oblique made synthetically). A character the
// family's face lacks is taken from the other family's. A family whose font file is
// missing logs once and has no glyphs, so its labels draw nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class World;

enum class FontFamily : std::uint8_t { Latin = 0, Cjk = 1 };
// Bit 0 bold, bit 1 italic.
enum class FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
inline FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// One glyph at the reference size, in pixels with y up from the baseline.
struct GlyphInfo {
    bool present = false;  // some face has the character
    int page = -1;         // -1: nothing to draw (a space)
    Vector2 uvMin{0.f}, uvMax{0.f};
    Vector2 offset{0.f};  // the bitmap's lower-left corner from the pen position
    Vector2 size{0.f};    // the bitmap's size
    float advance = 0.f;
};

class FontLibrary {
public:
    static constexpr int ReferenceSize = 48;  // pixels per em at which glyphs are rendered
    static constexpr int PageSize = 1024;

    // The world's fonts, made on first use.
    static FontLibrary& of(World& world);

    explicit FontLibrary(World& world);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the family's font file is missing (or did not read).
    bool available(FontFamily family);
    const GlyphInfo& glyph(FontFamily family, FontStyle style, char32_t character);
    // Line metrics of the family at the reference size.
    float ascender(FontFamily family);
    float lineHeight(FontFamily family);

    std::size_t pageCount() const { return _pages.size(); }
    const RuntimeTexture& page(int index) const { return *_pages[static_cast<std::size_t>(index)]; }
    // The pages, as each frame hands them to the back end.
    std::span<const RuntimeTexture* const> textures() const { return _pageList; }
    // The shared "Text" material that draws from a page.
    const MaterialPtr& pageMaterial(int index) const { return _materials[static_cast<std::size_t>(index)]; }
    std::size_t glyphCount() const { return _glyphs.size(); }

private:
    struct Face;
    Face* face(FontFamily family, FontStyle style, bool& synthBold, bool& synthItalic);
    Face* load(const std::string& resource, int index);
    GlyphInfo render(Face& face, unsigned glyphIndex, bool synthBold, bool synthItalic);
    bool place(int width, int height, int& page, int& x, int& y);

    void* _library = nullptr;  // FT_Library
    std::vector<std::unique_ptr<Face>> _faces;
    std::unordered_map<std::uint64_t, GlyphInfo> _glyphs;
    std::vector<std::unique_ptr<RuntimeTexture>> _pages;
    std::vector<const RuntimeTexture*> _pageList;
    std::vector<MaterialPtr> _materials;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace engine
