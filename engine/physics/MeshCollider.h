// A triangle-mesh collider for static geometry (room walls, furniture). The surface is
// hollow: a shape wholly inside touches nothing. Setting a mesh copies it and builds
// Bullet's triangle tree once; meant for colliders without a moving body.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    // Vertices in the transform's space, three indices per triangle; out-of-range
    // triangles are skipped.
    void setMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
        auto data = std::make_shared<MeshShapeData>();
        data->vertices = std::move(vertices);
        data->indices = std::move(indices);
        _mesh = std::move(data);
        shapeChanged();
    }
    const MeshShapeData* mesh() const { return _mesh.get(); }

    ShapeDesc describe() const override {
        ShapeDesc d;
        d.kind = ShapeKind::Mesh;
        d.mesh = _mesh.get();
        return d;
    }

private:
    std::shared_ptr<const MeshShapeData> _mesh;
};

}  // namespace engine
