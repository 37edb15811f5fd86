// Holds the mesh a MeshRenderer on the same object draws. `sharedMesh()` is the mesh as
// assigned (shared with whoever else holds it); `mesh()` gives this filter its own copy on
// first use (or a new empty mesh when there is none), so edits stay local.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter : public Component {
public:
    const MeshPtr& sharedMesh() const { return _mesh; }
    void setSharedMesh(MeshPtr mesh) {
        _mesh = std::move(mesh);
        _own = false;
    }
    // This filter's own mesh, made (as a copy, or empty) the first time it is asked.
    Mesh& mesh();
    // Hands the filter a mesh it owns from now on (no copy is made on mesh()).
    void setMesh(MeshPtr mesh) {
        _mesh = std::move(mesh);
        _own = true;
    }

private:
    MeshPtr _mesh;
    bool _own = false;
};

}  // namespace engine
