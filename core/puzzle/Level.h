// One puzzle: its meta data, the target shape's cells (linked as they are added), its
// pieces, menu notes, progress and play times. Lookups by coordinate go through an index
// and give what a scan in collection order would give.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Collection.h"
#include "core/base/DateTime.h"
#include "core/base/Globals.h"
#include "core/base/UnlockableEntity.h"
#include "engine/io/Json.h"
#include "engine/math/Bounds.h"
#include "core/puzzle/Category.h"
#include "core/puzzle/Cell.h"
#include "core/puzzle/CoordinateIndex.h"
#include "core/puzzle/Difficulty.h"
#include "core/puzzle/Note.h"
#include "core/puzzle/Piece.h"

namespace Tessorin {

class Level : public UnlockableEntity {
public:
    int index = 0;  // position of the level's name in its stage's list
    std::string levelName;
    engine::Bounds bounds;  // metres, centred on the origin
    float angle = 0;        // degrees
    Difficulty difficulty = Difficulty::easy;
    int version = 0;
    Category category = Category::custom;
    std::string author;
    bool showGridOnSolved = true;
    float edgeWidth = Globals::EdgeWidth;
    float dotSize = Globals::DotSize;
    float faceOffset = Globals::FaceOffset;
    int miniatureType = 0;  // 1: the miniature is drawn from each piece's lod2
    engine::Color miniatureEdgeColor{1, 1, 1, 1};
    DateTime created{};
    float timeSpent = 0;
    float completionTime = -1;
    Collection<Piece> pieces;
    Collection<Cell> cells;
    std::array<Note, 3> menuNotes{};

    // Adds under a random id, then links the cell with the level's cells both ways.
    void AddCell(std::shared_ptr<Cell> cell);
    void AddToNeighbors(Cell& cell, int x, int y, int z);
    bool TryGetCellAtCoord(engine::Vector3Int coord, Cell*& cell) const;
    // Note names of the pieces that have one, in piece order.
    std::vector<std::string> GetChord() const;
    std::vector<Note> GetChordNotes() const;
    std::vector<std::string> GetMenuNotes() const;
    // A copy sharing the cell objects, with duplicates of the pieces; its own id (none),
    // progress, miniature type and edge colour.
    std::shared_ptr<Level> Duplicate() const;
    // The level as a puzzle document (format version 1).
    engine::Json ToJSON() const;

private:
    CoordinateIndex<Cell> _cellsByCoord{cells};
};

}  // namespace Tessorin
