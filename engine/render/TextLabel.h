// A text label: its text laid out (TextLayout) in the rectangle of the object's
// RectTransform (or a size of its own), drawn as one quad per glyph from the world's
// glyph atlas, one sub-mesh per atlas page it uses. The quads lie in the object's x-y
// plane facing -z, as the user interface faces its viewer. The label lays out again only
// when its text, settings or rectangle change, and rebuilds its mesh only then or when
// its colour (times its canvas groups' alpha) changes: a steady frame allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TextLabel final : public Renderer {
public:
    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const TextSettings& settings() const { return _settings; }
    void setSettings(const TextSettings& settings);
    float fontSize() const { return _settings.fontSize; }
    void setFontSize(float size);
    void setBestFit(bool on, float minSize, float maxSize);
    void setAlignment(TextAnchor alignment);
    void setFamily(FontFamily family);

    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }

    // The rectangle used when the object has no RectTransform, pivot in its centre.
    void setSize(Vector2 size) { _ownSize = size; }
    // The rectangle laid out in, in the object's space.
    Rect rect() const;

    // Drawn with this material's shader and values instead of the plain "Text" one
    // (its texture is the atlas page); null goes back to the plain one.
    void setFontMaterial(MaterialPtr material);
    const MaterialPtr& fontMaterial() const { return _fontMaterial; }

    // The layout as it stands now (laid out again first when something changed).
    const TextLayoutResult& layout();
    int layoutCount() const { return _layouts; }
    // The size the text wants at its font size, wrapped at the rectangle's width.
    Vector2 preferredSize();

    Bounds bounds() const override;
    const Mesh* meshToDraw() override;

private:
    void rebuildMesh(const Color& color);
    void assignMaterials();

    std::string _text;
    TextSettings _settings;
    Color _color = Colors::white;
    Vector2 _ownSize{200.f, 50.f};
    MaterialPtr _fontMaterial;

    bool _dirty = true;
    Rect _laidRect;
    TextLayoutResult _layout;
    int _layouts = 0;
    Mesh _mesh;
    bool _meshDirty = true;
    Color _meshColor{-1, -1, -1, -1};
    std::vector<int> _pages;  // the atlas page of each sub-mesh
};

}  // namespace engine
