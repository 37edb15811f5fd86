/*
 * Turns a string into a coloured, textured mesh on demand. The setters store values and at most
 * mark them dirty; the work happens in meshToDraw(). It calls layout(), which lays the text out
 * again if _dirty is set or the rectangle differs from _laidRect, and then rebuildMesh() if the
 * layout, font material or final colour changed. rebuildMesh() groups the quads by atlas page and
 * calls assignMaterials() when the page list differs, so _pages ties sub-meshes to materials.
 */
#include "engine/render/TextLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TextLabel::setText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    _dirty = true;
}

void TextLabel::setSettings(const TextSettings& settings) {
    if (settings == _settings) return;
    _settings = settings;
    _dirty = true;
}

void TextLabel::setFontSize(float size) {
    // Goes through setSettings(), so setting the size it already has costs no new layout.
    TextSettings s = _settings;
    s.fontSize = size;
    setSettings(s);
}

void TextLabel::setBestFit(bool on, float minSize, float maxSize) {
    TextSettings s = _settings;
    s.bestFit = on;
    s.bestFitMin = minSize;
    s.bestFitMax = maxSize;
    setSettings(s);
}

void TextLabel::setAlignment(TextAnchor alignment) {
    TextSettings s = _settings;
    s.alignment = alignment;
    setSettings(s);
}

void TextLabel::setFamily(FontFamily family) {
    TextSettings s = _settings;
    s.family = family;
    setSettings(s);
}

void TextLabel::setFontMaterial(MaterialPtr material) {
    _fontMaterial = std::move(material);
    // With the list empty, rebuildMesh() sees any page in use as a change and calls
    // assignMaterials().
    _pages.clear();  // materials are assigned again with the mesh
    _meshDirty = true;
}

Rect TextLabel::rect() const {
    if (const RectTransform* rt = getComponent<RectTransform>()) return rt->rect();
    return {-_ownSize.x * 0.5f, -_ownSize.y * 0.5f, _ownSize.x, _ownSize.y};
}

const TextLayoutResult& TextLabel::layout() {
    const Rect r = rect();
    // The rectangle is compared on every call, so a resized parent or moved pivot is noticed
    // without a notification: moving the pivot of a 200-wide rectangle from 0.5 to 0 shifts its x
    // from -100 to 0.
    if (_dirty || !(r == _laidRect)) {
        TextLayout::Generate(FontLibrary::of(object().world()), _text, _settings, r.size(), _layout);
        _laidRect = r;
        _dirty = false;
        // Set here so that the mesh still follows when a caller runs layout() before the next
        // draw.
        _meshDirty = true;
        ++_layouts;
    }
    return _layout;
}

Vector2 TextLabel::preferredSize() {
    return TextLayout::PreferredSize(FontLibrary::of(object().world()), _text, _settings, rect().width);
}

void TextLabel::assignMaterials() {
    FontLibrary& fonts = FontLibrary::of(object().world());
    std::vector<MaterialPtr> materials;
    for (const int page : _pages) {
        if (!_fontMaterial) {
            materials.push_back(fonts.pageMaterial(page));
            continue;
        }
        // Each page gets its own instance, because the instances differ in their main texture.
        auto m = Material::instantiate(*_fontMaterial);
        m->setTexture(Material::kMainTexture, fonts.page(page).name);
        materials.push_back(std::move(m));
    }
    setSharedMaterials(std::move(materials));
}

void TextLabel::rebuildMesh(const Color& color) {
    const std::vector<int> oldPages = _pages;
    _pages.clear();
    for (const LaidGlyph& g : _layout.glyphs)
        if (std::find(_pages.begin(), _pages.end(), g.page) == _pages.end()) _pages.push_back(g.page);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    vertices.reserve(_layout.glyphs.size() * 4);
    uv.reserve(vertices.capacity());
    std::vector<std::vector<int>> triangles(_pages.size());
    const Vector2 origin = _laidRect.position();
    for (const LaidGlyph& g : _layout.glyphs) {
        const int base = static_cast<int>(vertices.size());
        const Vector2 a = origin + g.min, b = origin + g.max;
        // Lower left, upper left, upper right, lower right; the uv corners below must keep this
        // order.
        vertices.insert(vertices.end(), {{a.x, a.y, 0.f}, {a.x, b.y, 0.f}, {b.x, b.y, 0.f}, {b.x, a.y, 0.f}});
        uv.insert(uv.end(), {{g.uvMin.x, g.uvMin.y}, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}});
        const auto sub = static_cast<std::size_t>(std::find(_pages.begin(), _pages.end(), g.page) - _pages.begin());
        triangles[sub].insert(triangles[sub].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    colors.assign(vertices.size(), color);
    _mesh.clear();
    _mesh.setVertices(std::move(vertices));
    _mesh.setUv(std::move(uv));
    _mesh.setColors(std::move(colors));
    // Text without a drawn glyph still leaves one empty sub-mesh.
    _mesh.setSubMeshCount(std::max<int>(1, static_cast<int>(_pages.size())));
    for (std::size_t i = 0; i < triangles.size(); ++i) _mesh.setTriangles(std::move(triangles[i]), static_cast<int>(i));
    if (_pages != oldPages || sharedMaterials().size() != _pages.size()) assignMaterials();
    _meshColor = color;
    _meshDirty = false;
}

const Mesh* TextLabel::meshToDraw() {
    layout();
    Color c = _color;
    c.a *= CanvasGroup::EffectiveAlpha(object());
    // A fade alone lands here: the vertex colours change while the layout is reused.
    if (_meshDirty || !(c == _meshColor)) rebuildMesh(c);
    return &_mesh;
}

Bounds TextLabel::bounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Bounds local = _mesh.bounds();
    const glm::mat3 r(m);
    // Absolute axes keep the box large enough under rotation: half extents (2, 1, 0) turned 90
    // degrees about z become (1, 2, 0).
    const glm::mat3 absR(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    return Bounds{multiplyPoint3x4(m, local.center), absR * local.extents};
}

}  // namespace engine
