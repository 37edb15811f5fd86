#include "engine/render/NullRenderBackend.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace engine {

void NullRenderBackend::render(const World& world) {
    _draws.clear();
    for (const MeshRenderer* r : world.findObjectsOfType<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const Mesh* mesh = r->drawnMesh();
        if (!mesh || mesh->vertexCount() == 0) continue;
        const auto& mats = r->sharedMaterials();
        // Sub-mesh i takes material i; extra materials draw the last sub-mesh again.
        const int slots = std::max(mesh->subMeshCount(), static_cast<int>(mats.size()));
        for (int i = 0; i < slots; ++i) {
            if (i >= static_cast<int>(mats.size()) || !mats[static_cast<std::size_t>(i)]) continue;
            DrawCall d;
            d.renderer = r;
            d.mesh = mesh;
            d.subMesh = std::min(i, mesh->subMeshCount() - 1);
            d.material = mats[static_cast<std::size_t>(i)].get();
            d.overrides = r->propertyBlock().properties();
            d.localToWorld = r->transform().localToWorldMatrix();
            d.layer = r->object().layer();
            _draws.push_back(std::move(d));
        }
    }
    _globals = Shader::globalValues();
    ++_frames;
}

std::vector<const DrawCall*> NullRenderBackend::drawsOf(const MeshRenderer& renderer) const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& d : _draws)
        if (d.renderer == &renderer) out.push_back(&d);
    return out;
}

}  // namespace engine
