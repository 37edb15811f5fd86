/*
 * Keeps two lists in step, the materials and a flag per slot telling whether it holds this
 * renderer's copy, and swaps a shared material for a copy only when a caller asks for its own.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

namespace engine {

const MaterialPtr& Renderer::sharedMaterial() const {
    // The result is a reference, so an empty list needs a null pointer that outlives the call.
    static const MaterialPtr kNone;
    return _materials.empty() ? kNone : _materials.front();
}

void Renderer::setSharedMaterial(MaterialPtr material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _own.push_back(false);
    } else {
        // Only slot 0 changes; clearing its flag makes the next material() copy the new one.
        _materials.front() = std::move(material);
        _own.front() = false;
    }
}

void Renderer::setSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    _own.assign(_materials.size(), false);
}

Material* Renderer::material() {
    if (_materials.empty() || !_materials.front()) return nullptr;
    if (!_own.front()) {
        _materials.front() = Material::instantiate(*_materials.front());
        _own.front() = true;
    }
    return _materials.front().get();
}

const std::vector<MaterialPtr>& Renderer::materials() {
    // Null slots stay null and slots already copied are left alone.
    for (std::size_t i = 0; i < _materials.size(); ++i)
        if (_materials[i] && !_own[i]) {
            _materials[i] = Material::instantiate(*_materials[i]);
            _own[i] = true;
        }
    return _materials;
}

Matrix4x4 Renderer::matrixToDraw() const { return transform().localToWorldMatrix(); }

void Renderer::engineEnabled() { Graphics::of(world()).rendererLive(*this); }
void Renderer::engineDisabled() { Graphics::of(world()).rendererGone(*this); }

}  // namespace engine
