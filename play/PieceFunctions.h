// The snap geometry of one piece view: which segment a release snaps by (the one nearest
// its closest grid cell, within one cell edge unless asked otherwise) and which of the
// grid's six axis directions lies closest to a direction. Allocates nothing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class Grid;
class PieceSegment;
class PieceView;

class PieceFunctions {
public:
    PieceFunctions(PieceView* pieceView, Grid* grid);

    // Updates every segment's proximity; of those strictly closer than the bound (one cell
    // edge, or any distance with alwaysReturnElement) the nearest, the first in map order
    // on a tie; null when none.
    PieceSegment* GetMostSnappableElement(bool alwaysReturnElement = false);
    // Of the grid's forward, right, up and their opposites, the first at the smallest angle
    // below 90 degrees to f (forward when none); with excludeParallelAxis, an axis parallel
    // or opposite to parallelAxis is skipped.
    engine::Vector3 GetClosestGlobalAxis(const engine::Vector3& f, bool excludeParallelAxis,
                                         const engine::Vector3& parallelAxis) const;

private:
    PieceView* _pieceView;
    engine::Ref<Grid> grid;
};
