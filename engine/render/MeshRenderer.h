// Draws the mesh of the MeshFilter on its object with its materials: sub-mesh i with
// material i. Live (drawn) while enabled on an object active in the hierarchy.
#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The mesh it would draw: the shared mesh of the filter on its object, or null.
    const Mesh* drawnMesh() const;
    const Mesh* meshToDraw() override { return drawnMesh(); }
    // The mesh bounds turned into a world box (zero box at the object without a mesh).
    Bounds bounds() const override;
};

}  // namespace engine
