/*
 * Keeps one cube's links, nearest cell, look and edge lines up to date on PieceView's orders. A
 * pooled cube is first cleared with ResetProximity and then wired by Setup, which also enters it
 * in its neighbours' tables; RemoveFromNeighbors undoes that side. The cell, distance and on-cell
 * flag are a snapshot from the last UpdateProximityValue, so they do not follow the piece when it
 * moves.
 */
#include "play/PieceSegment.h"

#include "core/base/Globals.h"
#include "core/pools/ObjectPools.h"
#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "play/ColorStrobe.h"
#include "play/Grid.h"
#include "play/GridCell.h"

namespace {
engine::Vector4 CoordVector(const engine::Vector3Int& c) {
    return {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z), 0};
}
}  // namespace

void PieceSegment::Setup(Grid* g, const engine::Vector3Int& coords, const Neighbors<PieceSegment>& n) {
    grid = g;
    _coords = coords;
    _n = n;
    // The link must hold both ways: a neighbour found at (1, 0, 0) records this cube at (-1, 0,
    // 0).
    for (const auto& o : NeighbourOffsets)
        if (PieceSegment* other = _n.Get(o[0], o[1], o[2])) other->_n.Put(this, -o[0], -o[1], -o[2]);
    if (!renderer) renderer = getComponent<engine::MeshRenderer>();
    if (!collider) collider = getComponent<engine::BoxCollider>();
    _propBlock.setVector("_Coordinate", CoordVector(_coords));
    if (engine::MeshRenderer* r = renderer.get()) r->setPropertyBlock(_propBlock);
    if (!_strobe) _strobe = getComponent<ColorStrobe>();
    if (ColorStrobe* s = _strobe.get()) s->Setup(renderer.get(), _coords);
}

void PieceSegment::ResetProximity() {
    closestGridCell.reset();
    distanceToClosestGridCell = std::numeric_limits<float>::infinity();
    onGridCell = false;
}

void PieceSegment::UpdateProximityValue() {
    // Without cells the old snapshot stays; it is not reset to infinity.
    if (!grid || grid->Count() == 0) return;
    const engine::Vector3 p = transform().position();
    GridCell* cell = grid->GetClosestCell(p);
    closestGridCell = cell;
    // A position off the grid finds no cell: it is near nothing.
    distanceToClosestGridCell =
        cell ? engine::distance(p, cell->transform().position()) : std::numeric_limits<float>::infinity();
    // Under a third of a cell, two cubes one cell apart cannot both sit on the same cell, as their
    // distances to it add up to at least one cell. An infinite distance gives false.
    onGridCell = distanceToClosestGridCell < Globals::GridSize / 3;
}

void PieceSegment::SetStrobing(bool value, bool expandFlash) {
    if (ColorStrobe* s = _strobe.get()) s->SetStrobing(value, expandFlash);
}

void PieceSegment::SetColor(const engine::Color& color) {
    _propBlock.setColor("_Color", color);
    _propBlock.setVector("_Coordinate", CoordVector(_coords));
    if (engine::MeshRenderer* r = renderer.get()) r->setPropertyBlock(_propBlock);
    if (ColorStrobe* s = _strobe.get()) s->UpdateColor(color);
}

void PieceSegment::SetTexture(const char*) { SetColor({1, 1, 1, 1}); }

void PieceSegment::Flash(float duration) {
    if (ColorStrobe* s = _strobe.get()) s->Flash(duration);
}

void PieceSegment::SetRenderVisible(bool visible) {
    if (engine::MeshRenderer* r = renderer.get()) r->setEnabled(visible);
}

void PieceSegment::SetColliderSize(float size) {
    if (engine::BoxCollider* c = collider.get()) c->setSize(engine::Vector3(size));
}

void PieceSegment::SetGrabCollider(bool enabled) {
    engine::BoxCollider* trigger = grabTriggerCollider.get();
    if (!trigger) return;
    // The centre is set before the enabled flag, so a trigger being switched on is already back on
    // its cube.
    trigger->setCenter(enabled ? engine::Vector3(0) : engine::Vector3(5));
    if (trigger->enabled() != enabled) trigger->setEnabled(enabled);
}

void PieceSegment::ClearGeometry() {
    ObjectPools* pools = ObjectPools::I();
    GameObjectPool* pool = pools ? pools->SegmentEdges.get() : nullptr;
    for (const auto& edge : _edgeGeom)
        if (pool) pool->Return(edge.get());
    // Emptied after the return, so a second call cannot hand the same edges back twice.
    _edgeGeom.clear();
}

void PieceSegment::ClearNeighborGeometry() {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (PieceSegment* other = _n.Get(x, y, z)) other->ClearGeometry();
}

void PieceSegment::SetEdgeThickness(float thickness) {
    for (const auto& edge : _edgeGeom)
        if (engine::SceneObject* e = edge.get()) {
            engine::Transform& t = e->transform();
            // Local y is left alone, so a change of thickness does not alter the line's extent
            // along it.
            t.setLocalScale({thickness, t.localScale().y, thickness});
        }
}

void PieceSegment::SetEdgeMaterial(engine::MaterialPtr material) {
    for (const auto& edge : _edgeGeom)
        if (engine::SceneObject* e = edge.get())
            if (auto* r = e->getComponent<engine::MeshRenderer>()) r->setSharedMaterial(material);
}

engine::Vector3 PieceSegment::GetCubeCorner(bool right, bool top, bool front) const {
    const float h = Globals::GridSize * 0.5f;
    // In the segment parent's space, not the world's: the cube at local 0 has its right, top,
    // front corner at half a cell on each axis.
    return transform().localPosition() + engine::Vector3(right ? h : -h, top ? h : -h, front ? h : -h);
}

void PieceSegment::RemoveFromNeighbors() {
    // This cube's own table is left intact, so OnRemoved listeners can still reach the former
    // neighbours through it.
    for (const auto& o : NeighbourOffsets)
        if (PieceSegment* other = _n.Get(o[0], o[1], o[2])) other->_n.Clear(-o[0], -o[1], -o[2]);
}
