/*
 * Keeps two derived things for drawing a picture: a card mesh holding the size and colour, and a
 * property block naming the texture. Setters only mark them stale, and the next draw request
 * remakes what is needed.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <memory>

#include "engine/core/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { setSharedMaterial(std::make_shared<Material>(kShader, "Sprite")); }

void SpriteRenderer::setSprite(std::string_view texture) {
    if (texture == _sprite) return;
    _sprite = texture;
    // Block versions are never 0, so this makes blockToDraw put the new picture in.
    _drawBlockOf = 0;
}

void SpriteRenderer::setColor(const Color& color) {
    if (color == _color) return;
    _color = color;
    _dirty = true;
}

void SpriteRenderer::setSize(const Vector2& size) {
    if (size == _size) return;
    _size = size;
    _dirty = true;
}

const Mesh& SpriteRenderer::card() {
    if (!_dirty) return _mesh;
    _dirty = false;
    // A size of 2 by 1 gives x = 1 and y = 0.5, so the corners run from (-1, -0.5) to (1, 0.5).
    const float x = _size.x * 0.5f, y = _size.y * 0.5f;
    // Bottom left, top left, top right, bottom right: clockwise seen from -z.
    const std::array<Vector3, 4> corners{{{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}}};
    const std::array<Vector3, 4> normals{{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}}};
    const std::array<Color, 4> colors{{_color, _color, _color, _color}};
    const std::array<Vector2, 4> uv{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    static constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    _mesh.assign(corners, normals, colors, uv, kTriangles);
    _mesh.recalculateBounds();
    return _mesh;
}

const Mesh* SpriteRenderer::meshToDraw() { return _sprite.empty() ? nullptr : &card(); }

const ShaderProperties* SpriteRenderer::blockToDraw() {
    if (_drawBlockOf != propertyBlockVersion()) {
        _drawBlock.clear();
        _drawBlock.overlay(propertyBlock().properties());
        // Set after the overlay, so the picture wins over a main texture in the renderer's own
        // block.
        _drawBlock.setTexture(Material::kMainTexture, _sprite);
        _drawBlockOf = propertyBlockVersion();
    }
    return &_drawBlock;
}

Bounds SpriteRenderer::bounds() const {
    const Matrix4x4 m = transform().localToWorldMatrix();
    const float x = _size.x * 0.5f, y = _size.y * 0.5f;
    // All four corners are transformed because the object may be turned: at 45 degrees about z, an
    // unscaled 1 by 1 card needs a box about 1.41 wide.
    Bounds b{Vector3(m * Vector4(-x, -y, 0, 1)), Vector3(0.f)};
    for (const Vector3& c : {Vector3(-x, y, 0), Vector3(x, y, 0), Vector3(x, -y, 0)}) b.encapsulate(Vector3(m * Vector4(c, 1)));
    return b;
}

}  // namespace engine
