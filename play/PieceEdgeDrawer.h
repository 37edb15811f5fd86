// Draws the outline of a piece: a pooled line along every cube edge of a segment that lies
// on the piece's silhouette or in an inner corner, redrawn locally (the segment and its up
// to 18 neighbours) whenever a segment is added or removed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class PieceSegment;
class PieceView;
namespace engine {
class Transform;
}

class PieceEdgeDrawer : public engine::Behaviour {
public:
    // Scene value: the lines' parent, in the piece's segment space.
    engine::Ref<engine::Transform> _edgesParent;

    // Draws the edges of the segments the piece has, then follows its added and removed ones.
    void Setup(PieceView* pieceView);
    void UnSubscribeIfSubscribed(PieceView* pieceView);
    void DrawSegmentEdges(PieceSegment* segment) { DrawSegmentEdges(segment, true); }
    void DrawSegmentEdges(PieceSegment* segment, bool redrawNeighbors);
    // The segment has left its neighbours' tables but still holds its own.
    void RemoveSegmentEdges(PieceSegment* segment);
    void RedrawNeighbourCells(PieceSegment* segment);
    void DrawEdges(PieceSegment& s);

private:
    void DrawNeighbors(PieceSegment& s);
    void CheckAndSpawnEdge(PieceSegment& s, int x, int y, int z);
    void SpawnLine(PieceSegment& s, const engine::Vector3& pos1, const engine::Vector3& pos2);

    engine::Connection _added, _removed;
};
