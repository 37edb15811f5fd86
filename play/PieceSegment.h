// One cube of a piece in play: a pooled segment object under its piece view's segment
// parent (local scale one cell edge, so one segment unit is one cell). It knows its
// coordinates in the piece, its face and edge neighbours in the piece, the grid cell
// nearest to it and whether it sits on that cell, and carries the cube's renderer, its box
// collider, its grab trigger, its strobe and the edge lines drawn for it.
#pragma once

#include <limits>
#include <vector>

#include "core/puzzle/Neighbors.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Material.h"
#include "play/ColorStrobe.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class SceneObject;
}  // namespace engine
class ColorStrobe;
class Grid;
class GridCell;

class PieceSegment : public engine::Behaviour {
public:
    // The 18 offsets of a segment's neighbour table: faces and edges.
    static constexpr int NeighbourOffsets[18][3] = {
        {1, 0, 0},  {-1, 0, 0}, {0, 1, 0},  {0, -1, 0}, {0, 0, 1},   {0, 0, -1},  {1, 1, 0},  {-1, 1, 0},  {-1, -1, 0},
        {1, -1, 0}, {0, 1, 1},  {0, -1, 1}, {0, -1, -1}, {0, 1, -1}, {1, 0, 1},   {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};

    // Template values (taken from the object at set-up when missing).
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<engine::BoxCollider> grabTriggerCollider;
    bool _drawNeighbors = false;

    engine::Ref<Grid> grid;  // reads null once the grid is gone
    engine::Ref<GridCell> closestGridCell;
    float distanceToClosestGridCell = std::numeric_limits<float>::infinity();
    bool onGridCell = false;

    // Links the segment with the neighbours found for it, both ways. Leaves collider size,
    // grab trigger and the on-cell flag as they are.
    void Setup(Grid* grid, const engine::Vector3Int& coords, const Neighbors<PieceSegment>& n);
    // Forgets what an earlier use left: closest cell, distance and on-cell flag.
    void ResetProximity();
    // Closest cell, its distance and on-cell (strictly below a third of a cell); nothing
    // changes while the grid has no cells.
    void UpdateProximityValue();
    void SetStrobing(bool value, bool expandFlash);
    void SetColor(const engine::Color& color);
    void SetTexture(const char* texture);
    void Flash(float duration);
    void SetRenderVisible(bool visible);
    void SetColliderSize(float size);
    // Off moves the trigger 5 segments away before disabling it, so it leaves contacts at once.
    void SetGrabCollider(bool enabled);
    void AddGeometry(engine::SceneObject* edge) { _edgeGeom.emplace_back(edge); }
    void ClearGeometry();
    void ClearNeighborGeometry();
    void SetEdgeThickness(float thickness);
    void SetEdgeMaterial(engine::MaterialPtr material);
    const Neighbors<PieceSegment>& GetNeighbors() const { return _n; }
    const engine::Vector3Int& coords() const { return _coords; }
    std::size_t EdgeCount() const { return _edgeGeom.size(); }
    ColorStrobe* strobe() const { return _strobe.get(); }
    engine::Vector3 GetCubeCorner(bool right, bool top, bool front) const;
    void RemoveFromNeighbors();

private:
    engine::Ref<ColorStrobe> _strobe;
    engine::MaterialPropertyBlock _propBlock;
    engine::Vector3Int _coords{0};
    Neighbors<PieceSegment> _n;
    std::vector<engine::Ref<engine::SceneObject>> _edgeGeom;
};
