#include "play/GridCell.h"

#include "core/pools/ObjectPools.h"
#include "engine/core/SceneObject.h"

void GridCell::setOccupied(bool value) {
    if (_occupied == value) return;
    _occupied = value;
    OnOccupancyChanged.fire(value);
}

void GridCell::Setup(bool occupied, float cellSize, const Neighbors<GridCell>& neighbors) {
    setOccupied(occupied);
    size = cellSize;
    n = neighbors;
    for (const auto& o : NeighbourOffsets) PopulateNeighbour(o[0], o[1], o[2]);
}

void GridCell::PopulateNeighbour(int x, int y, int z) {
    if (GridCell* other = n.Get(x, y, z)) other->n.Put(this, -x, -y, -z);
}

void GridCell::RemoveFromNeighbours() {
    for (const auto& o : NeighbourOffsets) RemoveFromNeighbour(o[0], o[1], o[2]);
}

void GridCell::RemoveFromNeighbour(int x, int y, int z) {
    if (GridCell* other = n.Get(x, y, z)) other->n.Clear(-x, -y, -z);
}

namespace {
void ReturnAll(std::vector<engine::Ref<engine::SceneObject>>& geometry, GameObjectPool* pool) {
    for (const auto& g : geometry)
        if (pool) pool->Return(g.get());
    geometry.clear();
}
}  // namespace

void GridCell::ClearGeometry() {
    ObjectPools* pools = ObjectPools::I();
    ReturnAll(_dotGeom, pools ? pools->Dots.get() : nullptr);
    ReturnAll(_lineGeom, pools ? pools->Lines.get() : nullptr);
    ReturnAll(_faceGeom, pools ? pools->Faces.get() : nullptr);
}

void GridCell::ClearNeighbourGeometry() {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (GridCell* other = n.Get(x, y, z)) other->ClearGeometry();
}

engine::Vector3 GridCell::GetCubeCorner(bool right, bool top, bool front) const {
    const float h = size / 2;
    return transform().localPosition() + engine::Vector3(right ? h : -h, top ? h : -h, front ? h : -h);
}

bool GridCell::CornerDotVisible(bool right, bool top, bool front) const {
    const int r = right ? 1 : -1, u = top ? 1 : -1, f = front ? 1 : -1;
    const bool fx = n.Has(r, 0, 0), fy = n.Has(0, u, 0), fz = n.Has(0, 0, f);
    const bool exy = n.Has(r, u, 0), exz = n.Has(r, 0, f), eyz = n.Has(0, u, f), d = n.Has(r, u, f);
    if (fx && fy && exy && !fz && !exz && !eyz && !d) return true;
    if (fy && fz && eyz && !fx && !exy && !exz && !d) return true;
    if (fx && fz && exz && !fy && !exy && !eyz && !d) return true;
    return fx && fy && fz && exy && exz && eyz;
}

bool GridCell::EdgeVisible(int x, int y, int z) const {
    if (x != 0 && y != 0 && z != 0) return false;
    bool a, b;
    if (z == 0) {
        a = n.Has(x, 0, 0);
        b = n.Has(0, y, 0);
    } else if (y == 0) {
        a = n.Has(x, 0, 0);
        b = n.Has(0, 0, z);
    } else {
        a = n.Has(0, y, 0);
        b = n.Has(0, 0, z);
    }
    if (!a && !b) return true;
    if (a != b) return false;
    return !n.Has(x, y, z);
}
