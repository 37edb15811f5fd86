/*
 * Places mesh vertices in world space by their bones. The matrices are built afresh on each
 * request, then handed to the back end or used here to blend vertices on the CPU. These paths
 * share the one `_skin` buffer, so a span from skinToDraw sees what a later call writes there.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

// Weights must match the vertices one for one, as skin() reads both lists with the same index.
bool SkinnedMeshRenderer::skinned() const {
    return _mesh && !_mesh->bindposes().empty() && _mesh->boneWeights().size() == _mesh->vertices().size();
}

void SkinnedMeshRenderer::computeSkin() const {
    const auto& bindposes = _mesh->bindposes();
    _skin.resize(bindposes.size());
    const Matrix4x4 own = transform().localToWorldMatrix();
    for (std::size_t i = 0; i < bindposes.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
        // A missing bone gets the object's matrix without the bind pose, which puts its vertices
        // where a rigid mesh would have them.
        _skin[i] = bone ? bone->localToWorldMatrix() * bindposes[i] : own;
    }
}

std::span<const Matrix4x4> SkinnedMeshRenderer::skinToDraw() {
    if (!skinned()) return {};
    computeSkin();
    return _skin;
}

namespace {
Vector3 skin(const Mesh& mesh, const std::vector<Matrix4x4>& matrices, int i) {
    const Vector4 v(mesh.vertices()[static_cast<std::size_t>(i)], 1.f);
    const BoneWeight& w = mesh.boneWeights()[static_cast<std::size_t>(i)];
    Vector4 sum(0.f);
    for (int k = 0; k < 4; ++k) {
        const auto b = static_cast<std::size_t>(w.boneIndex[static_cast<std::size_t>(k)]);
        // Weights are not normalised: 0.75 on a bone that puts the vertex at x = 0 and 0.25 on one
        // that puts it at x = 4 give x = 1.
        if (w.weight[static_cast<std::size_t>(k)] != 0.f && b < matrices.size())
            sum += w.weight[static_cast<std::size_t>(k)] * (matrices[b] * v);
    }
    return Vector3(sum);
}
}  // namespace

Vector3 SkinnedMeshRenderer::skinnedVertex(int i) const {
    if (!_mesh || i < 0 || i >= _mesh->vertexCount()) return Vector3(0.f);
    if (!skinned()) return Vector3(transform().localToWorldMatrix() * Vector4(_mesh->vertices()[static_cast<std::size_t>(i)], 1.f));
    computeSkin();
    return skin(*_mesh, _skin, i);
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!_mesh || _mesh->vertexCount() == 0) return Bounds{transform().position(), Vector3(0.f)};
    const bool bent = skinned();
    if (bent) computeSkin();
    const Matrix4x4 own = transform().localToWorldMatrix();
    auto at = [&](int i) {
        return bent ? skin(*_mesh, _skin, i) : Vector3(own * Vector4(_mesh->vertices()[static_cast<std::size_t>(i)], 1.f));
    };
    // The box starts as a point at vertex 0, so the world origin is not drawn into it.
    Bounds b{at(0), Vector3(0.f)};
    for (int i = 1; i < _mesh->vertexCount(); ++i) b.encapsulate(at(i));
    return b;
}

}  // namespace engine
