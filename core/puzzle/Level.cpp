/*
 * Links cells to their neighbours as they are added, gathers notes from the pieces and the menu,
 * and copies the level or writes it as JSON. Neighbour links rely on look-ups by coordinate, which
 * the index answers from the cell collection.
 */
#include "core/puzzle/Vector3IntExtentionMethods.h"
#include "core/puzzle/Level.h"

#include <cmath>

#include "core/puzzle/DateTimeUtils.h"

namespace Tessorin {

// The cell's coordinates must be set before this call, since the index files it under them. The
// reference is taken first because the move empties the pointer.
void Level::AddCell(std::shared_ptr<Cell> cell) {
    Cell& c = *cell;
    cells.Add(std::move(cell));
    for (int y = -1; y <= 1; ++y)
        for (int z = -1; z <= 1; ++z)
            for (int x = -1; x <= 1; ++x)
                if (x != 0 || y != 0 || z != 0) AddToNeighbors(c, x, y, z);
}

// Links both ways, so cells added earlier learn of later ones: a cell found at x + 1 gets this one
// in its x - 1 slot. No coordinate from Offset counts as no neighbour.
void Level::AddToNeighbors(Cell& cell, int x, int y, int z) {
    std::optional<engine::Vector3Int> at = Vector3IntExtentionMethods::Offset(cell.coordinates, x, y, z);
    Cell* found = nullptr;
    if (!at || !TryGetCellAtCoord(*at, found)) return;
    cell.n.Put(found, x, y, z);
    found->n.Put(&cell, -x, -y, -z);
}

bool Level::TryGetCellAtCoord(engine::Vector3Int coord, Cell*& cell) const {
    cell = _cellsByCoord.Find(coord);
    return cell != nullptr;
}

// Pieces without a note are left out, so positions here need not match the pieces; GetChordNotes
// keeps one entry per piece.
std::vector<std::string> Level::GetChord() const {
    std::vector<std::string> chord;
    for (const auto& p : pieces)
        if (!p->note.note.empty()) chord.push_back(p->note.note);
    return chord;
}

std::vector<Note> Level::GetChordNotes() const {
    std::vector<Note> notes;
    for (const auto& p : pieces) notes.push_back(p->note);
    return notes;
}

std::vector<std::string> Level::GetMenuNotes() const {
    std::vector<std::string> names;
    for (const Note& n : menuNotes)
        if (!n.note.empty()) names.push_back(n.note);
    return names;
}

std::shared_ptr<Level> Level::Duplicate() const {
    auto copy = std::make_shared<Level>();
    copy->index = index;
    copy->levelName = levelName;
    copy->bounds = bounds;
    copy->angle = angle;
    copy->difficulty = difficulty;
    copy->version = version;
    copy->category = category;
    copy->author = author;
    copy->showGridOnSolved = showGridOnSolved;
    copy->edgeWidth = edgeWidth;
    copy->dotSize = dotSize;
    copy->faceOffset = faceOffset;
    copy->created = created;
    copy->timeSpent = timeSpent;
    copy->completionTime = completionTime;
    // Cells are shared with the copy, not cloned, so a change to one shows in both levels. They go
    // straight into the collection, without AddCell, and keep their existing links. Pieces are
    // duplicated, but keep their ids.
    for (const auto& c : cells) copy->cells.Add(c, c->id);
    copy->menuNotes = menuNotes;
    for (const auto& p : pieces) {
        auto dup = p->Duplicate();
        // Ties the new piece to the copy through a plain address, valid only while the copy lives.
        dup->level = copy.get();
        copy->pieces.Add(std::move(dup), p->id);
    }
    return copy;
}

namespace {
// Whole numbers are written as integers, so a document read and written back keeps its text.
engine::Json number(float f) {
    // 3.0 is written as 3, while 2.5 stays a float. The size limit keeps the cast within the
    // integer's range.
    if (std::isfinite(f) && std::fabs(f) < 1e9f && f == std::trunc(f)) return engine::Json(static_cast<std::int64_t>(f));
    return engine::Json(f);
}
}  // namespace

engine::Json Level::ToJSON() const {
    engine::Json meta = engine::Json::object();
    meta["name"] = levelName;
    meta["id"] = id;
    meta["difficulty"] = std::string(DifficultyName(difficulty));
    // Writes the program's format constant, not this level's version member.
    meta["puzzleFormatVersion"] = Globals::PuzzleFormatVersion;
    meta["angle"] = number(angle);
    // The text form stops at minutes, so seconds are lost on saving.
    meta["created"] = DateTimeUtils::ToString(created);
    meta["author"] = author;
    meta["miniatureType"] = miniatureType;
    engine::Json grid = engine::Json::array();
    for (const auto& c : cells) grid.push_back(c->ToJSON());
    engine::Json pieceList = engine::Json::array();
    for (const auto& p : pieces) pieceList.push_back(p->ToJSON());
    engine::Json json = engine::Json::object();
    json["meta"] = std::move(meta);
    json["grid"] = std::move(grid);
    json["pieces"] = std::move(pieceList);
    return json;
}

}  // namespace Tessorin
