/*
 * Keeps the target cells in a map keyed by rounded local position, so positions that differ by a
 * tiny error meet the same cell. Calls with world positions or coordinates are converted to a
 * local position first and share one path for adding, removing and looking up. Adding takes a cell
 * from the pool, links it to its neighbours, lists it and subscribes to its occupancy; removing
 * undoes this and returns the cell. That subscription drives the completion check, which compares
 * the occupied count with a remembered flag and fires only when the state flips.
 */
#include "play/Grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/base/Globals.h"
#include "core/base/RandomUtils.h"
#include "core/pools/ObjectPools.h"
#include "core/puzzle/Cell.h"
#include "core/puzzle/Vector3IntExtentionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"
#include "play/GridCell.h"

namespace {

// Tenths of a cell along one axis, or false when the value cannot name a cell.
bool Tenths(float v, long& tenths) {
    const float t = v / Globals::GridSize * 10.0f;
    // Tested before the cast, because converting a NaN, an infinity or a value too large for long
    // is undefined. A position 1.52 cell edges out gives 15.2 here and 15 tenths after rounding.
    if (!std::isfinite(t) || std::fabs(t) > Globals::MaxCellCoordinate * 10.0f) return false;
    tenths = static_cast<long>(std::nearbyint(static_cast<double>(t)));
    return true;
}

void AppendTenths(long tenths, Grid::Key& key) {
    char* out = key.text + key.length;
    const long whole = std::labs(tenths) / 10, tenth = std::labs(tenths) % 10;
    // The sign is written separately because the whole part can be zero: -5 tenths splits into 0
    // and 5 and must read "-0.5", not "0.5". A tiny negative value has already been rounded to 0
    // and gets no sign.
    const char* sign = tenths < 0 ? "-" : "";
    const int n = tenth ? std::snprintf(out, sizeof key.text - key.length, "%s%ld.%ld", sign, whole, tenth)
                        : std::snprintf(out, sizeof key.text - key.length, "%s%ld", sign, whole);
    // The returned length excludes the terminator, so the comma or the next part overwrites it.
    key.length += static_cast<std::size_t>(n);
}

void LogRefused(const engine::Vector3& p) {
    engine::log::warning("[Grid] Refused a position off the grid: (" + std::to_string(p.x) + ", " +
                         std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
}

engine::Vector3 CoordToPos(const engine::Vector3Int& c) { return engine::toVector3(c) * Globals::GridSize; }

}  // namespace

bool Grid::PositionToKey(const engine::Vector3& p, Key& key) {
    long x, y, z;
    // All three axes are checked before the key is touched, so a refused position leaves it
    // unchanged.
    if (!Tenths(p.x, x) || !Tenths(p.y, y) || !Tenths(p.z, z)) return false;
    key.length = 0;
    AppendTenths(x, key);
    key.text[key.length++] = ',';
    AppendTenths(y, key);
    key.text[key.length++] = ',';
    AppendTenths(z, key);
    return true;
}

const engine::Transform& Grid::CellFrame() const {
    if (engine::Transform* t = gridCellsParent.get()) return *t;
    return transform();
}

GridCell* Grid::AddCellAtLocalPos(const Tessorin::Cell& cell, bool occupied) {
    // Uses the puzzle cell's own coordinates, where the overload taking a bare position derives
    // them by rounding.
    return AddCell(cell.localPos, cell.coordinates, occupied);
}

bool Grid::KeyOrLog(const engine::Vector3& pos, Key& key) {
    if (PositionToKey(pos, key)) return true;
    LogRefused(pos);
    return false;
}

GridCell* Grid::AddCellAtLocalPos(const engine::Vector3& pos, bool occupied) {
    Key key;
    if (!KeyOrLog(pos, key)) return nullptr;  // before the coordinates are rounded to integers
    return AddCell(pos, RandomUtils::Vector3ToVector3Int(pos / Globals::GridSize), occupied);
}

GridCell* Grid::AddCellAtCoordinate(const engine::Vector3Int& coord, bool occupied) {
    return AddCellAtLocalPos(CoordToPos(coord), occupied);
}

GridCell* Grid::AddCellAtWorldPos(const engine::Vector3& pos, bool occupied) {
    return AddCellAtLocalPos(transform().inverseTransformPoint(pos), occupied);
}

GridCell* Grid::AddCell(const engine::Vector3& localPos, const engine::Vector3Int& coords, bool occupied) {
    Key key;
    // Adding at a key already in use returns null and leaves the existing cell and its occupancy
    // as they are.
    if (!KeyOrLog(localPos, key) || cells.contains(key.view())) return nullptr;
    ObjectPools* pools = ObjectPools::I();
    GridCell* cell = pools && pools->Cells ? pools->Cells->Get() : nullptr;
    if (!cell) {
        engine::log::error("[Grid] No grid cell to take from the cell pool");
        return nullptr;
    }
    engine::Transform& t = cell->transform();
    engine::Transform* parent = gridCellsParent.get() ? gridCellsParent.get() : &transform();
    // The parent is set before the local pose and scale below, since those are measured in the
    // parent's space.
    if (t.parent() != parent) t.setParent(parent, false);
    cell->coordinates = coords;
    t.setLocalPositionAndRotation(localPos, engine::kIdentity);
    t.setLocalScale(engine::Vector3(Globals::GridSize));
    // The cell is not listed yet, so it does not find itself; its own occupancy event fires
    // before the grid listens, so adding never runs the completion check.
    cell->Setup(occupied, Globals::GridSize, GetNeighbourGridCells(localPos));
    cells.add(std::string(key.view()), cell);
    // The link is kept on the cell so that Unlink can cut it before the cell goes back to the
    // pool; otherwise a reused cell would still trigger this grid's check.
    cell->_gridLink = cell->OnOccupancyChanged.subscribe([this](bool) { CheckIfGridComplete(); });
    OnAdded.fire(cell);
    return cell;
}

Neighbors<GridCell> Grid::GetNeighbourGridCells(const engine::Vector3& localPos) const {
    Neighbors<GridCell> n;
    for (const auto& d : NeighbourDirections) {
        const engine::Vector3 at = localPos + engine::Vector3(d[0], d[1], d[2]) * Globals::GridSize;
        // GetCellAtPos returns null without logging, so a cell at the edge of the allowed range
        // can probe beyond it quietly.
        n.Put(GetCellAtPos(at), d[0], d[1], d[2]);
    }
    return n;
}

GridCell* Grid::GetCellAtPos(const engine::Vector3& localPos) const {
    Key key;
    if (!PositionToKey(localPos, key)) return nullptr;
    return cells.get(key.view());
}

// What removing and clearing share once the cell is out of the map.
void Grid::Unlink(GridCell& cell) {
    // Fired before the occupancy is reset, so handlers can still read the state the cell had in
    // the grid.
    OnRemoved.fire(&cell);
    cell._gridLink.disconnect();
    cell.setOccupied(false);  // the grid no longer listens
    if (ObjectPools* pools = ObjectPools::I(); pools && pools->Cells) pools->Cells->Return(&cell);
}

void Grid::RemoveCellAtLocalPos(const engine::Vector3& pos) {
    Key key;
    if (!KeyOrLog(pos, key)) return;
    GridCell* cell = cells.get(key.view());
    if (!cell) return;
    cell->RemoveFromNeighbours();
    // The entry is gone before OnRemoved fires, so handlers of a single removal already see the
    // smaller count.
    cells.remove(key.view());
    Unlink(*cell);
}

void Grid::RemoveCellAtCoordinate(const engine::Vector3Int& coord) { RemoveCellAtLocalPos(CoordToPos(coord)); }

void Grid::RemoveCellAtWorldPos(const engine::Vector3& pos) {
    RemoveCellAtLocalPos(transform().inverseTransformPoint(pos));
}

// A position off the grid gives false and a log line, whereas GetCellAtPos stays quiet.
bool Grid::HasCellAtPos(const engine::Vector3& localPos) const {
    Key key;
    return KeyOrLog(localPos, key) && cells.contains(key.view());
}

bool Grid::HasCellAtCoord(const engine::Vector3Int& coord) const { return HasCellAtPos(CoordToPos(coord)); }

bool Grid::HasCellAtWorldPos(const engine::Vector3& pos) const {
    return HasCellAtPos(transform().inverseTransformPoint(pos));
}

GridCell* Grid::GetClosestCell(const engine::Vector3& worldPosition) const {
    const engine::Vector3 p = CellFrame().inverseTransformPoint(worldPosition);
    GridCell* best = nullptr;
    float bestDistance = 10000000.0f;
    for (auto [key, cell] : cells) {
        const float d = engine::distance(cell->transform().localPosition(), p);
        // The strict comparison keeps the first of equally near cells. It is also false for NaN
        // and infinity, which is why a point that is not finite yields null.
        if (d < bestDistance) {
            bestDistance = d;
            best = cell;
        }
    }
    return best;
}

void Grid::Clear() {
    // Lowered directly, so clearing a complete grid fires OnCleared but not OnGridIncomplete.
    _complete = false;
    for (auto [key, cell] : cells) {
        cell->RemoveFromNeighbours();
        Unlink(*cell);
    }
    // Emptied only after the loop has walked it, so during the loop OnRemoved handlers still find
    // the old count; OnCleared handlers find an empty map.
    cells.clear();
    OnCleared.fire();
}

bool Grid::GridIsComplete() const {
    if (cells.empty()) return false;
    for (auto [key, cell] : cells)
        if (!cell->occupied()) return false;
    return true;
}

// With four cells, going from 3 to 4 occupied fires OnGridComplete once, and going back to 3 fires
// OnGridIncomplete. A further drop to 2 fires nothing, because the flag is already down.
void Grid::CheckIfGridComplete() {
    std::size_t occupied = 0;
    for (auto [key, cell] : cells) occupied += cell->occupied();
    // A grid without cells counts as complete here, as GridIsComplete does not.
    if (occupied == cells.size() && !_complete) {
        // Set before the event, so a handler that causes another check does not make it fire
        // again.
        _complete = true;
        OnGridComplete.fire();
    }
    if (occupied < cells.size() && _complete) {
        _complete = false;
        OnGridIncomplete.fire();
    }
}

bool Grid::PieceMatchesEmptyCells(std::vector<engine::Vector3Int>& pieceCoords) const {
    std::vector<engine::Vector3Int> free;
    for (auto [key, cell] : cells)
        if (!cell->occupied()) free.push_back(cell->coordinates);
    // A full grid passes an empty list here; what counts as a match is left to EqualPattern.
    return Vector3IntExtentionMethods::EqualPattern(free, pieceCoords);
}

bool Grid::EmptySpacesAreTouching() const {
    std::vector<GridCell*> free;
    for (auto [key, cell] : cells)
        if (!cell->occupied()) free.push_back(cell);
    // With nothing free or nothing occupied the answer is true without a search, so the
    // connectedness of the target shape itself is not tested.
    if (free.empty() || free.size() == cells.size()) return true;
    // Depth first from the first free cell over face neighbours.
    std::vector<GridCell*> reached{free.front()}, stack{free.front()};
    auto listed = [&](GridCell* c) { return std::find(reached.begin(), reached.end(), c) != reached.end(); };
    while (!stack.empty()) {
        GridCell* c = stack.back();
        stack.pop_back();
        for (GridCell* next : c->n.GetTouchingNeighbors())
            if (!next->occupied() && !listed(next)) {
                // Listed when pushed rather than when popped, so a cell reachable by several
                // routes enters the stack once.
                reached.push_back(next);
                stack.push_back(next);
            }
    }
    // Fewer reached than free means a separate pocket. Two free cells that meet only along an edge
    // reach 1 of 2 and give false.
    return reached.size() == free.size();
}

engine::Bounds Grid::GetLocalBounds() {
    if (cells.empty()) {
        // An empty grid reports a box one cell wide around the origin instead of the inverted
        // limits used below.
        _localBounds = engine::Bounds::fromCenterSize(engine::Vector3(0), engine::Vector3(Globals::GridSize));
        return _localBounds;
    }
    engine::Vector3 mn(9999.0f), mx(-9999.0f);
    for (auto [key, cell] : cells) {
        mn = glm::min(mn, cell->transform().localPosition());
        mx = glm::max(mx, cell->transform().localPosition());
    }
    // Positions are taken as cell centres, so half an edge is added on either side. Cells at 0 and
    // 2 edges along an axis give centre 1 and size 3.
    _localBounds = engine::Bounds::fromCenterSize((mn + mx) / 2.0f, (mx - mn) + engine::Vector3(Globals::GridSize));
    return _localBounds;
}

engine::Vector3 Grid::GetGridOffset() const {
    const engine::Transform& parent = CellFrame();
    if (parent.childCount() == 0) return engine::Vector3(0);
    const engine::Vector3 p = RandomUtils::CleanUpVector(parent.child(0)->localPosition(), Globals::GridSizeHalf);
    // The remainder keeps the sign of the position: 1.5 edges leave half an edge, and -1.5 leave
    // minus half an edge. Only the first child is read, so it stands for the alignment of all the
    // others.
    return {std::fmod(p.x, Globals::GridSize), std::fmod(p.y, Globals::GridSize), std::fmod(p.z, Globals::GridSize)};
}

void Grid::LogGridOccupancy(const std::string& prefix) const {
    std::string text = prefix + " ";
    for (auto [key, cell] : cells) text += key + ": " + (cell->occupied() ? "True" : "False") + ", ";
    engine::log::info(text);
}
