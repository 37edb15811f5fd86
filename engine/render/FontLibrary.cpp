/*
 * Turns characters into glyph metrics and atlas positions by rasterising them with FreeType.
 * glyph() answers from its cache or picks a face, falls back to the other family, and has render()
 * draw the glyph into a page where place() has reserved room. Faces are opened on first use and
 * reused. Failures are remembered like successes, so a missing font or character is not looked for
 * again. Atlas space is only ever added to, which keeps the page and uv values in cached glyphs
 * valid.
 */
#include "engine/render/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

constexpr int kPadding = 2;  // empty pixels around each glyph, so filtering never bleeds

// The synth flags mark styles the file does not contain itself; render() then thickens or slants
// the regular outline instead.
struct FaceFile {
    const char* resource;
    int index;
    bool synthBold, synthItalic;
};

// Per family, per style (regular, bold, italic, bold italic).
constexpr std::array<std::array<FaceFile, 4>, 2> kFaces{{
    {{{"Fonts/DejaVuSans", 0, false, false},
      {"Fonts/DejaVuSans-Bold", 0, false, false},
      {"Fonts/DejaVuSans-Oblique", 0, false, false},
      {"Fonts/DejaVuSans-Bold", 0, false, true}}},
    {{{"Fonts/wqy-microhei", 0, false, false},
      {"Fonts/wqy-microhei", 0, true, false},
      {"Fonts/wqy-microhei", 0, false, true},
      {"Fonts/wqy-microhei", 0, true, true}}},
}};

// The character starts at bit 8, the family at bit 4 and the style at bit 0, so family and style
// values must stay below 16. Character 0x41 with family 1 and style 2 gives 0x4112. The cast
// before the shift keeps the character's high bits.
std::uint64_t glyphKey(FontFamily family, FontStyle style, char32_t c) {
    return static_cast<std::uint64_t>(c) << 8 | static_cast<std::uint64_t>(family) << 4 | static_cast<std::uint64_t>(style);
}

}  // namespace

// One font file and face index, opened or found missing. Each is held by its own pointer, so what
// load() returns stays valid while the list grows.
struct FontLibrary::Face {
    std::string resource;
    int index = 0;
    FT_Face face = nullptr;  // null: missing
};

FontLibrary& FontLibrary::of(World& world) { return world.services().get<FontLibrary>(); }

FontLibrary::FontLibrary(World&) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) log::error("[FontLibrary] FreeType did not start; no text is drawn");
    _library = library;
}

FontLibrary::~FontLibrary() {
    // Faces go first, because closing the library destroys every face that belongs to it.
    for (auto& f : _faces)
        if (f->face) FT_Done_Face(f->face);
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

FontLibrary::Face* FontLibrary::load(const std::string& resource, int index) {
    for (auto& f : _faces)
        if (f->resource == resource && f->index == index) return f.get();
    // The entry is added before the file is opened, so a failure is stored too and logged once per
    // resource and index. The result is never null; callers test its face member.
    Face& f = *_faces.emplace_back(std::make_unique<Face>());
    f.resource = resource;
    f.index = index;
    const auto file = Resources::find(resource);
    if (!_library || !file || FT_New_Face(static_cast<FT_Library>(_library), file->c_str(), index, &f.face) != 0) {
        f.face = nullptr;
        log::error("[FontLibrary] Font \"" + resource + "\" is missing; its labels draw nothing");
        return &f;
    }
    // A width of 0 means the same as the height. All metrics and bitmaps are therefore in pixels
    // at ReferenceSize.
    FT_Set_Pixel_Sizes(f.face, 0, ReferenceSize);
    return &f;
}

FontLibrary::Face* FontLibrary::face(FontFamily family, FontStyle style, bool& synthBold, bool& synthItalic) {
    // The enum values serve as indices, so their order and that of the table have to change
    // together.
    const FaceFile& file = kFaces[static_cast<std::size_t>(family)][static_cast<std::size_t>(style)];
    synthBold = file.synthBold;
    synthItalic = file.synthItalic;
    return load(file.resource, file.index);
}

bool FontLibrary::available(FontFamily family) {
    bool b, i;
    return face(family, FontStyle::Regular, b, i)->face != nullptr;
}

float FontLibrary::ascender(FontFamily family) {
    bool b, i;
    const Face* f = face(family, FontStyle::Regular, b, i);
    // FreeType gives metrics in 1/64 pixel: 1216 becomes 19.
    return f->face ? static_cast<float>(f->face->size->metrics.ascender) / 64.f : 0.f;
}

float FontLibrary::lineHeight(FontFamily family) {
    bool b, i;
    const Face* f = face(family, FontStyle::Regular, b, i);
    return f->face ? static_cast<float>(f->face->size->metrics.height) / 64.f : 0.f;
}

const GlyphInfo& FontLibrary::glyph(FontFamily family, FontStyle style, char32_t character) {
    const std::uint64_t key = glyphKey(family, style, character);
    if (const auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    GlyphInfo info;
    bool synthBold = false, synthItalic = false;
    Face* primary = face(family, style, synthBold, synthItalic);
    if (primary->face) {
        Face* use = primary;
        unsigned index = FT_Get_Char_Index(primary->face, character);
        // Index 0 is FreeType's answer for a character the face does not have.
        if (index == 0) {
            // The other family's face of the same style.
            const FontFamily other = family == FontFamily::Latin ? FontFamily::Cjk : FontFamily::Latin;
            bool b2 = false, i2 = false;
            Face* second = face(other, style, b2, i2);
            if (second->face && (index = FT_Get_Char_Index(second->face, character)) != 0) {
                use = second;
                // The synth flags must come from the face really used, since the two families fake
                // different styles.
                synthBold = b2;
                synthItalic = i2;
            }
        }
        if (index != 0) info = render(*use, index, synthBold, synthItalic);
    }
    // Stored even when nothing was found, so later requests skip the search.
    return _glyphs.emplace(key, info).first->second;
}

GlyphInfo FontLibrary::render(Face& f, unsigned glyphIndex, bool synthBold, bool synthItalic) {
    GlyphInfo info;
    // Bitmaps embedded in the font are passed over because slanting works on outlines only.
    if (FT_Load_Glyph(f.face, glyphIndex, FT_LOAD_NO_BITMAP) != 0) return info;
    FT_GlyphSlot slot = f.face->glyph;
    // Both effects change the outline, so they have to come before rasterising; emboldening also
    // widens the advance read below.
    if (synthBold) FT_GlyphSlot_Embolden(slot);
    if (synthItalic) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return info;
    info.present = true;
    info.advance = static_cast<float>(slot->advance.x) / 64.f;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    // A space has an advance but no pixels: it counts as present and takes no atlas room.
    if (w == 0 || h == 0) return info;
    int page = 0, x = 0, y = 0;
    if (!place(w, h, page, x, y)) return info;
    RuntimeTexture& tex = *_pages[static_cast<std::size_t>(page)];
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Rows are pitch bytes apart, which may be more than the width.
            const std::uint8_t coverage = bitmap.buffer[row * bitmap.pitch + col];
            std::uint8_t* p = &tex.image.pixels[(static_cast<std::size_t>(y + row) * PageSize + x + col) * 4];
            // White with the coverage in alpha lets the text colour come from tinting.
            p[0] = p[1] = p[2] = 255;
            p[3] = coverage;
        }
    ++tex.version;
    info.page = page;
    // Rows run from the top in the image and uv v from the bottom.
    constexpr float s = 1.f / PageSize;
    // With a page of 100 pixels, a glyph at y 10 that is 20 high spans v from 0.7 to 0.9.
    info.uvMin = {x * s, 1.f - (y + h) * s};
    info.uvMax = {(x + w) * s, 1.f - y * s};
    // bitmap_top is the height of the top row above the baseline, so subtracting h gives the
    // bottom edge: top 14 and height 20 give -6, below the baseline.
    info.offset = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - h)};
    info.size = {static_cast<float>(w), static_cast<float>(h)};
    return info;
}

// Packs glyphs left to right in rows as tall as their tallest glyph. Only the last page is filled;
// gaps in earlier rows or pages are not revisited. Returns false only for a glyph too large for an
// empty page.
bool FontLibrary::place(int width, int height, int& page, int& x, int& y) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > PageSize || h > PageSize) return false;
    if (!_pages.empty() && _shelfX + w > PageSize) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // Checked after the row change, because the new row may be the one that no longer fits.
    if (_pages.empty() || _shelfY + h > PageSize) {
        auto& tex = *_pages.emplace_back(std::make_unique<RuntimeTexture>());
        const int index = static_cast<int>(_pages.size()) - 1;
        tex.name = "FontAtlas/" + std::to_string(index);
        tex.image = Image(PageSize, PageSize);
        // Empty texels are white as well, so filtering at a glyph's edge does not pull in a dark
        // colour.
        for (std::size_t i = 0; i < tex.image.pixels.size(); i += 4)
            tex.image.pixels[i] = tex.image.pixels[i + 1] = tex.image.pixels[i + 2] = 255;
        auto material = std::make_shared<Material>("Text", tex.name);
        material->setTexture(Material::kMainTexture, tex.name);
        _materials.push_back(std::move(material));
        _pageList.push_back(&tex);
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    page = static_cast<int>(_pages.size()) - 1;
    // Half the padding goes on each side, which leaves two empty pixels between neighbours.
    x = _shelfX + kPadding / 2;
    y = _shelfY + kPadding / 2;
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

}  // namespace engine
