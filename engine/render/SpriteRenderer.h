// Draws a picture (a PNG texture resource, by name) on a flat card of its own mesh: a
// rectangle `size` wide and high in the object's x-y plane, centred on the object, facing
// along its -z axis, tinted by `color` (its alpha fades the card). With no picture nothing
// is drawn. A new sprite renderer draws with a material of its own on the "Sprite" shader
// (unlit, blended, seen from both sides); any material may replace it. The picture reaches
// the draw as "_MainTex" over the renderer's property block, so cards showing different
// pictures can share one material. Colour and size edits rewrite the kept mesh in place:
// a card that fades every frame allocates nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    static constexpr const char* kShader = "Sprite";

    SpriteRenderer();

    const std::string& sprite() const { return _sprite; }
    void setSprite(std::string_view texture);
    const Color& color() const { return _color; }
    void setColor(const Color& color);
    const Vector2& size() const { return _size; }
    void setSize(const Vector2& size);

    // The card as it stands now (rewritten first when something changed).
    const Mesh& card();

    Bounds bounds() const override;
    const Mesh* meshToDraw() override;
    const ShaderProperties* blockToDraw() override;

private:
    std::string _sprite;
    Color _color{1, 1, 1, 1};
    Vector2 _size{1.f, 1.f};
    bool _dirty = true;

    Mesh _mesh{"Sprite"};
    ShaderProperties _drawBlock;  // the property block with the picture over it
    std::uint64_t _drawBlockOf = 0;  // the block version it was made from (0: remake)
};

}  // namespace engine
