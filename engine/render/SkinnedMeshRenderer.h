// Draws a mesh bent by bones: each vertex follows up to four bone transforms by the
// weights of its mesh (Mesh::setBoneWeights), each bone placed by its transform times the
// mesh's bind pose for it. A bone that is unset or gone holds its vertices to this
// object. A mesh without weights or bind poses draws rigidly at this object. The back end
// skins at most 64 bones. Skin matrices are computed into storage kept from frame to
// frame: a steady frame allocates nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    // One per bind pose of the mesh, in its order.
    std::vector<Ref<Transform>> bones;

    const MeshPtr& sharedMesh() const { return _mesh; }
    void setSharedMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    // Where the bones put vertex i now, in world space.
    Vector3 skinnedVertex(int i) const;
    // Box around the skinned vertices, in world space.
    Bounds bounds() const override;
    const Mesh* meshToDraw() override { return _mesh.get(); }
    std::span<const Matrix4x4> skinToDraw() override;

private:
    bool skinned() const;
    // Bone i's transform times its bind pose, for every bone of the mesh.
    void computeSkin() const;

    MeshPtr _mesh;
    mutable std::vector<Matrix4x4> _skin;
};

}  // namespace engine
