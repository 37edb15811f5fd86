/*
 * Looks the mesh up through the object's filter on every call, so a mesh swapped there takes
 * effect without notice to the renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Matrix.h"

namespace engine {

const Mesh* MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    const Matrix4x4& m = transform().localToWorldMatrix();
    if (!mesh) return Bounds{getPosition(m), Vector3(0.f)};
    const Bounds local = mesh->bounds();
    // The world box of a turned box: |M| applied to the extents.
    const glm::mat3 r(m);
    // Without absolute values, terms of opposite sign would cancel. Turned 45 degrees about z,
    // extents (1, 1, 1) become about (1.41, 1.41, 1).
    const glm::mat3 absR(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    return Bounds{multiplyPoint3x4(m, local.center), absR * local.extents};
}

}  // namespace engine
