// Reads one puzzle document (version 0 and up) into a Level: cells and pieces placed in
// 0.03 m cells around the origin, neighbours linked, and, for pieces that name a material
// or the bevelled look, their close-up, flat and miniature meshes built. A document that
// does not read gives false with its log line and leaves no trace in any model.
// Numbers are checked: a wrong type, NaN, an infinity or an integer outside 32 bits
// refuses the document. A reader holds one document's state at a time.
#pragma once

#include <memory>
#include <optional>

#include "engine/io/Json.h"
#include "engine/math/Bounds.h"
#include "core/puzzle/Level.h"

namespace Tessorin {

class PuzzleParser {
public:
    virtual ~PuzzleParser() = default;

    virtual int GetMinVersion() const { return 0; }
    // A null document gives false and a null level; otherwise level holds the read (or,
    // on failure, partly read) level, to be used only when the result is true.
    virtual bool LevelFromJson(const engine::Json& json, std::shared_ptr<Level>& level);
    virtual bool PopulateMetaData(Level& level, const engine::Json& json);
    virtual bool PopulatePieces(Level& level, const engine::Json& json);
    virtual bool PieceFromJson(const engine::Json& json, Piece& piece);
    virtual bool PopulateCells(Level& level, const engine::Json& json);
    virtual bool CellFromJson(const engine::Json& json, Cell& cell);
    virtual bool PopulateSegments(Piece& piece, const engine::Json& json);
    virtual bool SegmentFromJson(const engine::Json& json, engine::Vector3 pieceOrigin, Segment& segment);

    // Centre and half-extent of the entries' integer coordinates, in grid units; nullopt
    // when an entry cannot be read. An empty array gives the half-extent (0.5, 0.5, 0.5).
    static std::optional<engine::Bounds> BoundsFromValues(const engine::Json& jsonArray);

protected:
    engine::Vector3 _extents{0};  // half-extent of the grid being read, in cells
};

// Reads version 1 and up; otherwise the same reader.
class PuzzleParser_1 : public PuzzleParser {
public:
    int GetMinVersion() const override { return 1; }
};

}  // namespace Tessorin
