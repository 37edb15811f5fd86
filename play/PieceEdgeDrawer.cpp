/*
 * Keeps the pooled outline lines of a piece's segments current. Setup draws what is there and then
 * subscribes to segment changes; each change clears and redraws the neighbours too, because
 * whether an edge shows depends on the cells around it. Drawing only ever adds lines, so geometry
 * has to be cleared before a segment is drawn again.
 */
#include "play/PieceEdgeDrawer.h"

#include "core/pools/ObjectPools.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"

namespace {
// One entry per cube edge: 0 marks the axis the edge runs along, the other two give its side. {1,
// 1, 0} runs along z at positive x and y.
constexpr int EdgeDirections[12][3] = {{1, 1, 0},  {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 1, 1},   {0, -1, 1},
                                       {0, -1, -1}, {0, 1, -1}, {1, 0, 1},   {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
}

void PieceEdgeDrawer::Setup(PieceView* pieceView) {
    for (auto [key, segment] : pieceView->segments) {
        DrawEdges(*segment);
        RedrawNeighbourCells(segment);
    }
    _added = pieceView->OnAdded.subscribe([this](PieceSegment* s) { DrawSegmentEdges(s); });
    _removed = pieceView->OnRemoved.subscribe([this](PieceSegment* s) { RemoveSegmentEdges(s); });
}

void PieceEdgeDrawer::UnSubscribeIfSubscribed(PieceView*) {
    _added.disconnect();
    _removed.disconnect();
}

void PieceEdgeDrawer::DrawSegmentEdges(PieceSegment* segment, bool redrawNeighbors) {
    DrawEdges(*segment);
    if (redrawNeighbors) RedrawNeighbourCells(segment);
}

// The segment's own lines go and are not redrawn for it directly; its neighbours are redrawn
// because its departure can expose edges of theirs.
void PieceEdgeDrawer::RemoveSegmentEdges(PieceSegment* segment) {
    segment->ClearGeometry();
    segment->ClearNeighborGeometry();
    DrawNeighbors(*segment);
}

void PieceEdgeDrawer::RedrawNeighbourCells(PieceSegment* segment) {
    segment->ClearNeighborGeometry();
    DrawNeighbors(*segment);
}

void PieceEdgeDrawer::DrawNeighbors(PieceSegment& s) {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (PieceSegment* other = s.GetNeighbors().Get(x, y, z)) DrawEdges(*other);
}

void PieceEdgeDrawer::DrawEdges(PieceSegment& s) {
    for (const auto& d : EdgeDirections) CheckAndSpawnEdge(s, d[0], d[1], d[2]);
}

void PieceEdgeDrawer::CheckAndSpawnEdge(PieceSegment& s, int x, int y, int z) {
    if (!s.GetNeighbors().EdgeOnCorner(x, y, z)) return;
    // The edge runs along the axis whose component is 0.
    const bool r = x == 1, t = y == 1, f = z == 1;
    // For {0, 1, -1}, t is true and f false, so the line joins corners (true, true, false) and
    // (false, true, false).
    if (x == 0) SpawnLine(s, s.GetCubeCorner(true, t, f), s.GetCubeCorner(false, t, f));
    else if (y == 0) SpawnLine(s, s.GetCubeCorner(r, true, f), s.GetCubeCorner(r, false, f));
    else SpawnLine(s, s.GetCubeCorner(r, t, true), s.GetCubeCorner(r, t, false));
}

void PieceEdgeDrawer::SpawnLine(PieceSegment& s, const engine::Vector3& pos1, const engine::Vector3& pos2) {
    ObjectPools* pools = ObjectPools::I();
    engine::Transform* parent = _edgesParent.get();
    engine::SceneObject* line = pools && pools->SegmentEdges ? pools->SegmentEdges->Get() : nullptr;
    if (!line || !parent) return;
    engine::Transform& t = line->transform();
    if (t.parent() != parent) t.setParent(parent, false);  // keeps the template's scale
    // The line sits at the edge's midpoint and is never stretched here, so its length comes from
    // the template.
    t.setLocalPosition((pos1 + pos2) * 0.5f);
    // The direction is taken between world-space end points because setRotation, unlike the local
    // position above, works in world space; this keeps lines aligned on a turned piece.
    t.setRotation(engine::fromToRotation(engine::Vec3::up,
                                         engine::normalized(parent->transformPoint(pos2) - parent->transformPoint(pos1))));
    // Hands the line to the segment, whose ClearGeometry later removes it.
    s.AddGeometry(line);
}
