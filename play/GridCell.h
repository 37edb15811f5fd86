// One cell of the puzzle-play grid: a pooled scene object whose local position under the
// grid's cell parent is the centre of its cell. It holds its occupancy (with a change
// event), its integer coordinates, links to its 6 face and 12 edge neighbours (never the
// corner ones) and the outline objects drawn for it.
#pragma once

#include <vector>

#include "core/puzzle/Neighbors.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class SceneObject;
}

class GridCell : public engine::Behaviour {
public:
    // The 18 offsets a cell links back through: faces, then edges.
    static constexpr int NeighbourOffsets[18][3] = {
        {1, 0, 0},  {-1, 0, 0}, {0, 1, 0},  {0, -1, 0}, {0, 0, 1},   {0, 0, -1},  {1, 1, 0},  {-1, 1, 0},  {-1, -1, 0},
        {1, -1, 0}, {0, 1, 1},  {0, -1, 1}, {0, -1, -1}, {0, 1, -1}, {1, 0, 1},   {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};

    engine::Event<bool> OnOccupancyChanged;

    engine::Vector3Int coordinates{0};
    float size = 0;
    Neighbors<GridCell> n;

    bool occupied() const { return _occupied; }
    // Fires OnOccupancyChanged with the new value; an equal value does nothing.
    void setOccupied(bool value);

    void Setup(bool occupied, float size, const Neighbors<GridCell>& neighbors);
    void PopulateNeighbour(int x, int y, int z);
    void RemoveFromNeighbours();
    void RemoveFromNeighbour(int x, int y, int z);

    void AddDotGeom(engine::SceneObject* geom) { _dotGeom.emplace_back(geom); }
    void AddLineGeom(engine::SceneObject* geom) { _lineGeom.emplace_back(geom); }
    void AddFaceGeom(engine::SceneObject* geom) { _faceGeom.emplace_back(geom); }
    // Hands every drawn object back to its pool (Dots, Lines, Faces).
    void ClearGeometry();
    void ClearNeighbourGeometry();
    std::size_t DotCount() const { return _dotGeom.size(); }
    std::size_t LineCount() const { return _lineGeom.size(); }
    std::size_t FaceCount() const { return _faceGeom.size(); }

    // A corner of the cell in the cell parent's space.
    engine::Vector3 GetCubeCorner(bool right, bool top, bool front) const;
    // A dot marks a lattice point inside a flat surface of the shape, or one surrounded by
    // cells on every side of that octant; corners and edges of the shape get none.
    bool CornerDotVisible(bool right, bool top, bool front) const;
    // Outer edges (no face neighbour along either axis) and concave ones (both, but no
    // edge neighbour) are drawn; an edge inside a flat surface is not.
    bool EdgeVisible(int x, int y, int z) const;

private:
    friend class Grid;

    bool _occupied = false;
    std::vector<engine::Ref<engine::SceneObject>> _dotGeom;
    std::vector<engine::Ref<engine::SceneObject>> _lineGeom;
    std::vector<engine::Ref<engine::SceneObject>> _faceGeom;
    engine::Connection _gridLink;  // the grid's completion check, while the cell is in a grid
};
