// Draws the target shape as a light outline from pooled objects, one cell at a time as the
// grid reports added and removed cells: dots at lattice points inside flat surfaces, lines
// along outer and concave edges, faces just inside outside surfaces. The three parents
// share the frame of the grid's cell parent. A new edge width or dot size rescales what is
// drawn; a new face offset applies to faces drawn later. Each cell change redraws at most
// its 18 neighbours; the shared-dot test scans the dots in use.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class Grid;
class GridCell;
class GridStyle;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class GridDrawer : public StateBehaviour {
public:
    // Scene values.
    bool drawEdges = true;
    bool drawVertices = true;
    bool drawFaces = true;
    engine::Ref<Grid> _grid;
    engine::Ref<engine::Transform> _dotParent;
    engine::Ref<engine::Transform> _lineParent;
    engine::Ref<engine::Transform> _faceParent;

    void DrawGridCell(GridCell* cell) { DrawGridCell(cell, true); }
    void DrawGridCell(GridCell* cell, bool redrawNeighbours);
    void RedrawNeighbourCells(GridCell* cell);
    void RemoveGridCell(GridCell* cell);
    // Hides or shows the three parents together; what is drawn stays.
    void SetGridVisibility(bool visible);
    void UpdateEdgeWidths();
    void UpdateDotSizes();

protected:
    void ForceSetup() override;

private:
    void DrawVertices(GridCell& cell);
    void DrawEdges(GridCell& cell);
    void DrawFaces(GridCell& cell);
    void SpawnDot(GridCell& cell, const engine::Vector3& corner);
    void SpawnLine(GridCell& cell, const engine::Vector3& p1, const engine::Vector3& p2);
    void SpawnFace(GridCell& cell, const engine::Vector3Int& offset);
    void RedrawNeighbours(GridCell& cell);
    const GridStyle& Style();
};
