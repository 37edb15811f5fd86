// The target shape of the open puzzle: one pooled GridCell per target cell, found by a
// text key made from the cell's local position (tenths of a cell), each linked to its 18
// face and edge neighbours. Placed pieces occupy cells; the grid fires OnGridComplete when
// every cell is occupied and OnGridIncomplete when a complete grid loses one, from inside
// the cell's occupancy setter. Positions that are not finite or lie beyond
// Globals::MaxCellCoordinate cells are refused with a log line and add nothing.
// Look-ups by position allocate nothing; the completion check, closest cell and bounds
// are linear scans over the cells.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/KeyedList.h"
#include "core/puzzle/Neighbors.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace Tessorin {
class Cell;
}
class GridCell;

class Grid : public engine::Behaviour {
public:
    // A position key in a fixed buffer, so look-ups need no allocation.
    struct Key {
        char text[48];
        std::size_t length = 0;
        std::string_view view() const { return {text, length}; }
    };

    // The order in which a new cell looks for its neighbours.
    static constexpr int NeighbourDirections[18][3] = {
        {0, 0, 1},  {0, 1, 0},  {1, 0, 0},  {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {1, 1, 0},  {-1, 1, 0},  {-1, -1, 0},
        {1, -1, 0}, {0, 1, 1},  {0, -1, 1}, {0, -1, -1}, {0, 1, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};

    engine::Event<GridCell*> OnAdded;
    engine::Event<GridCell*> OnRemoved;
    engine::Event<> OnGridComplete;
    engine::Event<> OnGridIncomplete;
    engine::Event<> OnCleared;

    // Scene values.
    bool __debugDrawNeighbours = false;
    engine::Ref<engine::Transform> gridCellsParent;  // cell local positions are in this space
    engine::Ref<engine::Transform> piecesParent;     // placed pieces hang here

    KeyedList<GridCell*> cells;

    // "x,y,z" with each part the position over the cell edge in tenths ("1", "-2", "1.5",
    // never "-0"); false for a position that is not finite or off the grid.
    static bool PositionToKey(const engine::Vector3& localPos, Key& key);

    GridCell* AddCellAtLocalPos(const Tessorin::Cell& cell, bool occupied);
    GridCell* AddCellAtLocalPos(const engine::Vector3& pos, bool occupied);
    GridCell* AddCellAtCoordinate(const engine::Vector3Int& coord, bool occupied);
    GridCell* AddCellAtWorldPos(const engine::Vector3& pos, bool occupied);
    void RemoveCellAtLocalPos(const engine::Vector3& pos);
    void RemoveCellAtCoordinate(const engine::Vector3Int& coord);
    void RemoveCellAtWorldPos(const engine::Vector3& pos);
    bool HasCellAtPos(const engine::Vector3& localPos) const;
    bool HasCellAtCoord(const engine::Vector3Int& coord) const;
    bool HasCellAtWorldPos(const engine::Vector3& pos) const;
    // The cell under localPos's key, or null (quietly, also for a position off the grid).
    GridCell* GetCellAtPos(const engine::Vector3& localPos) const;

    // The cell nearest the point (the first of equally near ones); null without cells or
    // for a point that is not finite. No distance limit: callers apply their own.
    GridCell* GetClosestCell(const engine::Vector3& worldPosition) const;
    void Clear();
    int Count() const { return static_cast<int>(cells.size()); }
    // At least one cell and every cell occupied; fires nothing.
    bool GridIsComplete() const;
    void CheckIfGridComplete();
    bool PieceMatchesEmptyCells(std::vector<engine::Vector3Int>& pieceCoords) const;
    bool EmptySpacesAreTouching() const;
    engine::Bounds GetLocalBounds();
    engine::Vector3 GetGridOffset() const;
    void LogGridOccupancy(const std::string& prefix) const;

    bool complete() const { return _complete; }

private:
    static bool KeyOrLog(const engine::Vector3& pos, Key& key);
    GridCell* AddCell(const engine::Vector3& localPos, const engine::Vector3Int& coords, bool occupied);
    Neighbors<GridCell> GetNeighbourGridCells(const engine::Vector3& localPos) const;
    void Unlink(GridCell& cell);
    const engine::Transform& CellFrame() const;

    bool _complete = false;
    engine::Bounds _localBounds;
};
