/*
 * Copies a shared mesh on first access for editing; the ownership flag prevents further copies
 * until setSharedMesh() resets it.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh& MeshFilter::mesh() {
    if (!_mesh) {
        _mesh = std::make_shared<Mesh>();
        _own = true;
    } else if (!_own) {
        auto copy = std::make_shared<Mesh>(*_mesh);
        copy->name = _mesh->name + " Instance";
        _mesh = std::move(copy);
        _own = true;
    }
    return *_mesh;
}

}  // namespace engine
