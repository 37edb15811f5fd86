#include "play/GridDrawer.h"

#include "core/base/Globals.h"
#include "core/pools/ObjectPools.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "play/Grid.h"
#include "play/GridCell.h"

namespace {

constexpr int EdgeOffsets[12][3] = {{1, 1, 0},  {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 1, 1},   {0, -1, 1},
                                    {0, -1, -1}, {0, 1, -1}, {1, 0, 1},   {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
constexpr int FaceOffsets[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
constexpr bool Corners[8][3] = {{1, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}};

// Takes an object from the pool and puts it under parent, keeping the template's scale.
engine::SceneObject* Take(GameObjectPool* pool, engine::Transform* parent) {
    engine::SceneObject* o = pool ? pool->Get() : nullptr;
    if (!o) return nullptr;
    if (o->transform().parent() != parent) o->transform().setParent(parent, false);
    return o;
}

// The defaults until set-up hands over the active level's style.
const GridStyle& DefaultStyle() {
    static const GridStyle style;
    return style;
}

}  // namespace

const GridStyle& GridDrawer::Style() {
    State* s = state();
    return s ? s->activeLevel.gridStyle : DefaultStyle();
}

void GridDrawer::ForceSetup() {
    if (Grid* grid = _grid.get()) {
        connections() += grid->OnAdded.subscribe([this](GridCell* c) { DrawGridCell(c); });
        connections() += grid->OnRemoved.subscribe([this](GridCell* c) { RemoveGridCell(c); });
    }
    if (State* s = state()) {
        connections() += s->activeLevel.gridStyle.OnEdgeWidthChanged.subscribe([this] { UpdateEdgeWidths(); });
        connections() += s->activeLevel.gridStyle.OnDotSizeChanged.subscribe([this] { UpdateDotSizes(); });
    }
}

void GridDrawer::DrawGridCell(GridCell* cell, bool redrawNeighbours) {
    if (!cell) return;
    if (drawVertices) DrawVertices(*cell);
    if (drawEdges) DrawEdges(*cell);
    if (drawFaces) DrawFaces(*cell);
    if (redrawNeighbours) RedrawNeighbourCells(cell);
}

void GridDrawer::RedrawNeighbourCells(GridCell* cell) {
    cell->ClearNeighbourGeometry();
    RedrawNeighbours(*cell);
}

void GridDrawer::RemoveGridCell(GridCell* cell) {
    cell->ClearGeometry();
    cell->ClearNeighbourGeometry();
    RedrawNeighbours(*cell);
}

// In the table's order: first axis -1, 0, 1, then the second, then the third.
void GridDrawer::RedrawNeighbours(GridCell& cell) {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (GridCell* other = cell.n.Get(x, y, z)) DrawGridCell(other, false);
}

void GridDrawer::SetGridVisibility(bool visible) {
    for (const auto& parent : {_dotParent, _lineParent, _faceParent})
        if (engine::Transform* t = parent.get()) t->object().setActive(visible);
}

void GridDrawer::UpdateEdgeWidths() {
    engine::Transform* parent = _lineParent.get();
    if (!parent) return;
    const float w = Style().edgeWidth();
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        engine::Transform* line = parent->child(i);
        line->setLocalScale({w, line->localScale().y, w});
    }
}

void GridDrawer::UpdateDotSizes() {
    engine::Transform* parent = _dotParent.get();
    if (!parent) return;
    const float d = Style().dotSize();
    for (std::size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->setLocalScale(engine::Vector3(d));
}

void GridDrawer::DrawVertices(GridCell& cell) {
    ObjectPools* pools = ObjectPools::I();
    GameObjectPool* dots = pools ? pools->Dots.get() : nullptr;
    for (const auto& c : Corners) {
        if (!cell.CornerDotVisible(c[0], c[1], c[2])) continue;
        const engine::Vector3 corner = cell.GetCubeCorner(c[0], c[1], c[2]);
        if (dots && dots->HasObjectInPos(corner, PoolSpace::Self)) continue;  // shared: the first cell spawned it
        SpawnDot(cell, corner);
    }
}

void GridDrawer::SpawnDot(GridCell& cell, const engine::Vector3& corner) {
    ObjectPools* pools = ObjectPools::I();
    engine::SceneObject* dot = Take(pools ? pools->Dots.get() : nullptr, _dotParent.get());
    if (!dot) return;
    dot->transform().setLocalPositionAndRotation(corner, engine::kIdentity);
    dot->transform().setLocalScale(engine::Vector3(Style().dotSize()));
    cell.AddDotGeom(dot);
}

void GridDrawer::DrawEdges(GridCell& cell) {
    for (const auto& e : EdgeOffsets) {
        const int x = e[0], y = e[1], z = e[2];
        if (!cell.EdgeVisible(x, y, z)) continue;
        const bool top = y == 1, front = z == 1, right = x == 1;
        if (x == 0) SpawnLine(cell, cell.GetCubeCorner(true, top, front), cell.GetCubeCorner(false, top, front));
        else if (y == 0) SpawnLine(cell, cell.GetCubeCorner(right, true, front), cell.GetCubeCorner(right, false, front));
        else SpawnLine(cell, cell.GetCubeCorner(right, top, true), cell.GetCubeCorner(right, top, false));
    }
}

void GridDrawer::SpawnLine(GridCell& cell, const engine::Vector3& p1, const engine::Vector3& p2) {
    ObjectPools* pools = ObjectPools::I();
    engine::Transform* parent = _lineParent.get();
    engine::SceneObject* line = Take(pools ? pools->Lines.get() : nullptr, parent);
    if (!line || !parent) return;
    engine::Transform& t = line->transform();
    t.setLocalPosition((p1 + p2) * 0.5f);
    const engine::Vector3 up = parent->transformPoint(p2) - parent->transformPoint(p1);
    t.setRotation(engine::fromToRotation(engine::Vec3::up, engine::normalized(up)));
    const float w = Style().edgeWidth();
    t.setLocalScale({w, t.localScale().y, w});  // the template spans one cell edge along y
    cell.AddLineGeom(line);
}

void GridDrawer::DrawFaces(GridCell& cell) {
    for (const auto& f : FaceOffsets)
        if (!cell.n.Has(f[0], f[1], f[2])) SpawnFace(cell, {f[0], f[1], f[2]});
}

void GridDrawer::SpawnFace(GridCell& cell, const engine::Vector3Int& offset) {
    ObjectPools* pools = ObjectPools::I();
    engine::Transform* parent = _faceParent.get();
    engine::SceneObject* face = Take(pools ? pools->Faces.get() : nullptr, parent);
    if (!face || !parent) return;
    engine::Transform& t = face->transform();
    const engine::Vector3 o = engine::toVector3(offset);
    t.setLocalPositionAndRotation(
        cell.transform().localPosition() + (Globals::GridSize / 2 - Style().faceOffset()) * o, engine::kIdentity);
    t.setRotation(engine::lookRotation(-parent->transformDirection(o)));  // facing into the cell
    if (offset.y != 0) t.setLocalEulerAngles({t.localEulerAngles().x, 0, 0});
    const engine::Vector3 e = t.localEulerAngles();
    t.setLocalEulerAngles({e.x, e.y, 0});
    cell.AddFaceGeom(face);
}
