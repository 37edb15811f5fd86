/*
 * Reads a puzzle document into a level in three steps: meta data, grid cells, then pieces with
 * their segments and meshes. The meta step must come first, because it stores the grid's half size
 * in _extents, which the later steps subtract to place things around the origin. Positions are
 * worked out in cells and scaled by the cell size. Most bad input is logged and returned as false,
 * but a "pieces" or "segments" member that is no array throws, and LevelFromJson lets that
 * exception through.
 */
#include "puzzle/PuzzleParser.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <limits>
#include <string>

#include "core/base/Globals.h"
#include "engine/core/Log.h"
#include "meshing/PieceMeshGen.h"
#include "meshing/PieceMeshGen2.h"
#include "core/puzzle/DateTimeUtils.h"
#include "core/puzzle/JsonUtils.h"

using engine::Json;
using engine::Vector3;

namespace Tessorin {

namespace {

// The edge of one cell in local units, the factor between document coordinates and positions.
constexpr float d = Globals::GridSize;

// Returns false in every case so that a reader can log and fail in one return statement. The line
// names the member; LevelFromJson adds the error line that names the puzzle.
bool refuse(const char* key, const char* why) {
    engine::log::info(std::string("[PuzzleParser] Parse failed: member \"") + key + "\" " + why);
    return false;
}

// Tells whether the member is written at all. A member set to null counts as present here, while
// the optional readers below treat it as absent.
bool hasKey(const Json& json, const char* key) { return json.is_object() && json.contains(key); }

// Coordinates far from the origin would overflow the neighbour links and the mesh raster.
bool withinGridBound(const engine::Bounds& b) {
    // The absolute centre plus the extent is the largest distance from zero on an axis, whichever
    // side it lies on. From -6 to 2 the centre is -2 and the extent 4, which gives 6.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(b.center[i]) + b.extents[i] > static_cast<float>(Globals::MaxCellCoordinate)) return false;
    return true;
}
const std::string beyondGridBound =
    "holds a coordinate more than " + std::to_string(Globals::MaxCellCoordinate) + " cells from the origin";

// A member that must be an array when present; anything else is no puzzle document at all,
// which the version dispatch refuses as a whole.
void requireArray(const Json& value, const char* key) {
    // Null passes, so the caller still has to deal with a missing member.
    if (!value.is_null() && !value.is_array()) throw std::invalid_argument(std::string("member \"") + key + "\" is not an array");
}

// Optional members: absent (or null) leaves `out` as it is; a wrong type refuses.
bool readString(const Json& json, const char* key, std::string& out) {
    const Json& v = JsonUtils::Member(json, key);
    if (v.is_null()) return true;
    if (!v.is_string()) return refuse(key, "is not a text");
    out = v.get<std::string>();
    return true;
}

bool readBool(const Json& json, const char* key, bool& out) {
    const Json& v = JsonUtils::Member(json, key);
    if (v.is_null()) return true;
    if (!v.is_boolean()) return refuse(key, "is not a boolean");
    out = v.get<bool>();
    return true;
}

bool readFloat(const Json& json, const char* key, float& out) {
    const Json& v = JsonUtils::Member(json, key);
    if (v.is_null()) return true;
    if (!JsonUtils::ReadFloat(v, out)) return refuse(key, "is not a finite number");
    return true;
}

bool readInt(const Json& json, const char* key, int& out) {
    const Json& v = JsonUtils::Member(json, key);
    if (v.is_null()) return true;
    if (!JsonUtils::ReadInt(v, out)) return refuse(key, "is not a 32-bit integer");
    return true;
}

// A member name in any letter case, or a decimal integer taken as the value itself. A
// value outside the enumeration falls back to easy.
bool readDifficulty(const Json& meta, Difficulty& out) {
    // Unlike the optional members, a missing difficulty refuses the document, and so does a
    // fraction such as 2.5.
    const Json& v = JsonUtils::Member(meta, "difficulty");
    std::string text;
    if (v.is_string()) {
        text = v.get<std::string>();
    } else if (v.is_number_integer()) {
        // Numbers go on as text, so 2 and "2" take the same path below.
        text = std::to_string(v.get<std::int64_t>());
    } else {
        return refuse("difficulty", "is missing or not a text");
    }
    if (auto named = DifficultyFromName(text)) {
        out = *named;
        return true;
    }
    std::string_view digits = text;
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long value = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Text that is not a whole number is refused, such as "12x", where parsing stops before the
    // end. A number too large for long long is still a number: from_chars consumes all its digits
    // and reports out of range, and the value falls back to easy below.
    if (digits.empty() || p != digits.data() + digits.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range))
        return refuse("difficulty", ("is not a difficulty: " + text).c_str());
    if (ec == std::errc() && value >= 0 && value <= static_cast<int>(Difficulty::master)) {
        out = static_cast<Difficulty>(value);
    } else {
        engine::log::warning("[PuzzleParser] Difficulty " + text + " is out of range; using easy");
        out = Difficulty::easy;
    }
    return true;
}

}  // namespace

// Gives the centre and half size of the box around the coordinates, measured between cell centres
// and not outer faces: 0 and 3 on an axis give centre 1.5 and extent 1.5. One entry that is no
// coordinate makes the whole result empty.
std::optional<engine::Bounds> PuzzleParser::BoundsFromValues(const Json& jsonArray) {
    if (!jsonArray.is_array()) return std::nullopt;
    // Without entries the minimum and maximum below would keep their starting values, so an empty
    // array gets a fixed box.
    if (jsonArray.empty()) return engine::Bounds{Vector3(0), Vector3(0.5f)};
    // Starting at the opposite ends of the range lets the first entry replace both values.
    engine::Vector3Int mn(std::numeric_limits<int>::max()), mx(std::numeric_limits<int>::min());
    for (const Json& entry : jsonArray) {
        auto c = JsonUtils::VectorIntFromJSON(entry);
        if (!c) return std::nullopt;
        mn = glm::min(mn, *c);
        mx = glm::max(mx, *c);
    }
    engine::Bounds b;
    for (int i = 0; i < 3; ++i) {
        // On 64-bit integers: coordinates at the ends of the 32-bit range do not overflow.
        b.center[i] = static_cast<float>(static_cast<long long>(mn[i]) + mx[i]) / 2.0f;
        b.extents[i] = static_cast<float>(static_cast<long long>(mx[i]) - mn[i]) / 2.0f;
    }
    return b;
}

// Check the return value, not the pointer: null JSON sets the level to null, but a failure in a
// later step leaves a partly filled level behind.
bool PuzzleParser::LevelFromJson(const Json& json, std::shared_ptr<Level>& level) {
    if (json.is_null()) {
        level = nullptr;
        engine::log::info("[PuzzleParser] Parse failed: empty json file");
        return false;
    }
    level = std::make_shared<Level>();
    const Json& name = JsonUtils::Member(JsonUtils::Member(json, "meta"), "name");
    // dump writes any JSON type, so the log can name the puzzle even when its name is not a text.
    const std::string label = name.is_null() ? "unknown puzzle" : name.dump();
    if (!PopulateMetaData(*level, json)) {
        engine::log::error("[PuzzleParser] Couldn't parse " + label + ": couldn't parse meta data");
        return false;
    }
    if (!PopulateCells(*level, json)) {
        engine::log::error("[PuzzleParser] Couldn't parse " + label + ": couldn't parse grid cells");
        return false;
    }
    if (!PopulatePieces(*level, json)) {
        engine::log::error("[PuzzleParser] Couldn't parse " + label + ": couldn't parse puzzle pieces");
        return false;
    }
    return true;
}

bool PuzzleParser::PopulateMetaData(Level& level, const Json& json) {
    if (!hasKey(json, "meta")) return false;
    // The const index operator requires the member to exist, which the hasKey test above ensures.
    const Json& meta = json["meta"];
    if (!meta.is_object()) return refuse("meta", "is not an object");
    if (!readString(meta, "name", level.levelName) || !readString(meta, "id", level.id)) return false;
    if (!readDifficulty(meta, level.difficulty)) return false;

    const Json& grid = JsonUtils::Member(json, "grid");
    // A missing grid counts as empty here so that the meta data can still be read; PopulateCells
    // then refuses it.
    auto gridBounds = BoundsFromValues(grid.is_null() ? Json::array() : grid);
    if (!gridBounds) return refuse("grid", "holds an entry that is not a coordinate");
    if (!withinGridBound(*gridBounds)) return refuse("grid", beyondGridBound.c_str());
    // Half the grid's size in cells, kept for placing the cells, pieces and segments.
    _extents = gridBounds->extents;
    level.bounds = engine::Bounds{Vector3(0), _extents * d};

    // These defaults must be set before the reads below, which leave a value untouched when its
    // member is absent.
    level.angle = 0;
    level.version = 0;
    level.author = "Unknown";
    std::string created;
    if (!readFloat(meta, "angle", level.angle) || !readInt(meta, "puzzleFormatVersion", level.version) ||
        !readString(meta, "created", created) || !readString(meta, "author", level.author))
        return false;
    // Only a document without the member gets the default time. An empty or null "created" goes
    // through FromString as an empty text.
    level.created = created.empty() && !hasKey(meta, "created") ? DateTimeUtils::DefaultTime()
                                                                 : DateTimeUtils::FromString(created);
    // The chain stops at the first member of a wrong type; absent ones keep the values the level
    // already has.
    return readInt(meta, "miniatureType", level.miniatureType) &&
           readBool(meta, "showGridOnSolved", level.showGridOnSolved) &&
           readFloat(meta, "edgeWidth", level.edgeWidth) && readFloat(meta, "dotSize", level.dotSize) &&
           readFloat(meta, "faceOffset", level.faceOffset);
}

bool PuzzleParser::PopulateCells(Level& level, const Json& json) {
    const Json& grid = JsonUtils::Member(json, "grid");
    if (!grid.is_array()) return false;
    // Checked before the loop, so an oversized grid is refused before any cell is allocated.
    if (grid.size() > static_cast<std::size_t>(Globals::MaxPuzzleCells))
        return refuse("grid", ("has more than " + std::to_string(Globals::MaxPuzzleCells) + " cells").c_str());
    for (const Json& entry : grid) {
        auto cell = std::make_shared<Cell>();
        if (!CellFromJson(entry, *cell)) {
            engine::log::info("[PuzzleParser] Parse failed: couldn't parse one of the grid cells");
            return false;
        }
        level.AddCell(std::move(cell));
    }
    return true;
}

// The entry is read twice, as whole numbers for the cell's coordinates and as floats for its
// position.
bool PuzzleParser::CellFromJson(const Json& json, Cell& cell) {
    auto coords = JsonUtils::VectorIntFromJSON(json);
    auto pos = JsonUtils::VectorFromJSON(json);
    if (!coords || !pos) return false;
    // Centres a grid whose coordinates start at 0. With coordinates 0 to 2 the extent is 1, so 0
    // lands at -d, 1 at the origin and 2 at +d.
    cell.localPos = (*pos - _extents) * d;
    cell.coordinates = *coords;
    cell.occupied = true;
    return true;
}

bool PuzzleParser::PopulatePieces(Level& level, const Json& json) {
    const Json& pieces = JsonUtils::Member(json, "pieces");
    requireArray(pieces, "pieces");
    if (!pieces.is_array()) return false;
    // The limit counts the entries as written, including those skipped below for having no
    // segments.
    if (pieces.size() > static_cast<std::size_t>(Globals::MaxPuzzlePieces))
        return refuse("pieces", ("has more than " + std::to_string(Globals::MaxPuzzlePieces) + " pieces").c_str());
    int k = 0;
    for (const Json& entry : pieces) {
        const Json& segments = JsonUtils::Member(entry, "segments");
        requireArray(segments, "segments");
        // Entries without segments are dropped without failing the puzzle. The index k does not
        // advance for them, so the kept pieces are numbered without gaps: if the second of three
        // entries is empty, the others get 0 and 1.
        if (segments.is_null() || (segments.is_array() && segments.empty())) continue;
        auto piece = std::make_shared<Piece>();
        // Set before the piece is read, because PieceFromJson looks at the level to decide on the
        // miniature mesh and may change its miniature type.
        piece->level = &level;
        piece->index = k;
        if (!PieceFromJson(entry, *piece)) return false;
        level.pieces.Add(std::move(piece));
        ++k;
    }
    return true;
}

// Checks the segments' type, range and number first, then fills the piece, and builds meshes last.
// A false result can leave the piece partly filled, so the caller does not add it.
bool PuzzleParser::PieceFromJson(const Json& json, Piece& piece) {
    const Json& segments = JsonUtils::Member(json, "segments");
    auto bounds = BoundsFromValues(segments);
    if (!bounds) return refuse("segments", "is not an array of coordinates");
    if (!withinGridBound(*bounds)) return refuse("segments", beyondGridBound.c_str());
    if (segments.size() > static_cast<std::size_t>(Globals::MaxPuzzleCells))
        return refuse("segments", ("has more than " + std::to_string(Globals::MaxPuzzleCells) + " entries").c_str());
    piece.bounds = *bounds;
    // The piece's origin is the middle of its segments, moved by the same offset as the cells.
    // Segments at 0 and 1 in a grid from 0 to 2 have centre 0.5 and extent 1, which puts the piece
    // at -0.5 d.
    piece.localPos = (bounds->center - _extents) * d;
    piece.localRot = engine::Quaternion(1, 0, 0, 0);
    piece.onGrid = true;

    const Json& color = JsonUtils::Member(json, "color");
    if (!color.is_null()) {
        if (!color.is_string()) return refuse("color", "is not a text");
        // A text that is no colour only warns and leaves the piece's colour as it was, while a
        // value that is not a text refuses the piece.
        if (auto c = JsonUtils::ColorFromHex(color.get<std::string>()))
            piece.color = *c;
        else
            engine::log::warning("[PuzzleParser] Piece colour " + color.dump() + " is not a colour; left unset");
    }
    if (!readString(json, "material", piece.materialName)) return false;
    const Json& note = JsonUtils::Member(json, "note");
    if (!note.is_null()) {
        if (!note.is_object()) return refuse("note", "is not an object");
        if (!readString(note, "note", piece.note.note) || !readBool(note, "playInMenu", piece.note.playInMenu))
            return false;
    }
    bool bevelled = false;
    if (!readBool(json, "bevelled", bevelled)) return false;

    // The segments go in before the mesh calls, which receive them only through the piece.
    if (!PopulateSegments(piece, segments)) return false;

    // A piece read on its own (no level) gets its close-up and flat meshes only.
    Level* level = piece.level;
    // Presence decides here, not the value: "bevelled": false also builds the mesh and sets the
    // level's miniature type to 1, whatever the meta data said.
    if (hasKey(json, "bevelled") || hasKey(json, "material")) {
        if (!PieceMeshGen::PopulateMeshInfo(piece, true, piece.localPos, _extents)) return false;
        if (level) level->miniatureType = 1;
        piece.bevelled = bevelled;
    }
    // Also reached by a piece with neither member when the level's type is already 1. A failed
    // mesh fails the piece, and with it the whole puzzle.
    if (level && level->miniatureType == 1 &&
        !PieceMeshGen2::PopulateLod2Info(piece, piece.localPos, _extents, 0.003f))
        return false;
    return true;
}

bool PuzzleParser::PopulateSegments(Piece& piece, const Json& json) {
    for (const Json& entry : json) {
        auto segment = std::make_shared<Segment>();
        // Uses the piece's position as origin, so localPos must be set before this runs.
        if (!SegmentFromJson(entry, piece.localPos, *segment)) {
            engine::log::info("[PuzzleParser] Parse failed: couldn't parse one of the piece segments");
            return false;
        }
        piece.AddSegment(std::move(segment));
    }
    return true;
}

bool PuzzleParser::SegmentFromJson(const Json& json, Vector3 pieceOrigin, Segment& segment) {
    auto coords = JsonUtils::VectorIntFromJSON(json);
    auto pos = JsonUtils::VectorFromJSON(json);
    if (!coords || !pos) return false;
    segment.coordinates = *coords;
    // Relative to the piece, not the grid. For the piece at -0.5 d in a grid with extent 1, the
    // segment at 0 gets 0 + 0.5 d - d = -0.5 d and the one at 1 gets +0.5 d, so the two lie evenly
    // around the piece's origin.
    segment.localPos = *pos * d - pieceOrigin - _extents * d;
    segment.onGridCell = true;
    return true;
}

}  // namespace Tessorin
