/*
 * Checks how a puzzle document becomes a Level: positions, defaults, versions, size bounds,
 * generated meshes and the messages for what is refused. doc() builds the JSON text, and read()
 * passes it to a new StageSetParser and returns the success flag together with the level. A
 * refused document must give false and a null level. Expected positions are cell coordinates times
 * 0.03, moved by the half-extent of the grid.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "puzzle/Loading.h"
#include "puzzle/StageSetParser.h"
#include "core/puzzle/DateTimeUtils.h"

using engine::Json;
using engine::Vector3;
using LogLevel = engine::log::Level;
using namespace Tessorin;

namespace {

// A small version-1 document; `meta`, `grid` and `pieces` replace the defaults when given.
std::string doc(const std::string& metaExtra = "", const std::string& grid = "[[0,0,0],[1,0,0],[2,0,0],[0,1,0],[1,1,0],[2,1,0]]",
                const std::string& pieces = R"([{"color": "FF8000", "segments": [[1,0,0],[2,0,0]]}])") {
    // metaExtra brings its own leading comma and goes last, so a key repeated in it, such as
    // difficulty, wins over the default.
    std::string meta = R"({"name": "Two rows", "difficulty": "normal", "puzzleFormatVersion": 1)" + metaExtra + "}";
    std::string out = R"({"meta": )" + meta;
    // "-" leaves the member out altogether, which the reader treats differently from an empty
    // array.
    if (grid != "-") out += R"(, "grid": )" + grid;
    if (pieces != "-") out += R"(, "pieces": )" + pieces;
    return out + "}";
}

// Keeps the flag beside the level, so that a test can check that the two agree.
struct Read {
    bool ok;
    std::shared_ptr<Tessorin::Level> level;
};
Read read(const std::string& text) {
    StageSetParser parser;
    std::shared_ptr<Tessorin::Level> level;
    bool ok = parser.LevelFromJson(Json::parse(text), level);
    return {ok, level};
}

// Compares within a tolerance because products with 0.03 are not exact in float.
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-6f);
    EXPECT_NEAR(a.y, b.y, 1e-6f);
    EXPECT_NEAR(a.z, b.z, 1e-6f);
}

TEST(PuzzleReader, PlacesCellsAndPiecesAroundTheOrigin) {
    Read r = read(doc());
    ASSERT_TRUE(r.ok);
    auto& level = *r.level;
    EXPECT_EQ(level.levelName, "Two rows");
    EXPECT_EQ(level.difficulty, Difficulty::normal);
    EXPECT_EQ(level.version, 1);
    EXPECT_EQ(level.author, "Unknown");
    EXPECT_EQ(level.created, DateTimeUtils::DefaultTime());
    // The grid spans 3 by 2 by 1 cells, so its half-extents are 1, 0.5 and 0 cells, times 0.03.
    expectNear(level.bounds.extents, {0.03f, 0.015f, 0});
    ASSERT_EQ(level.cells.Count(), 6);
    expectNear(level.cells.Get(0)->localPos, {-0.03f, -0.015f, 0});
    expectNear(level.cells.Get(5)->localPos, {0.03f, 0.015f, 0});
    // The piece lies on (1, 0, 0) and (2, 0, 0), not on this cell, so the flag does not tell where
    // solved pieces lie.
    EXPECT_TRUE(level.cells.Get(0)->occupied);
    EXPECT_TRUE(level.cells.Get(0)->n.Has(1, 0, 0));
    ASSERT_EQ(level.pieces.Count(), 1);
    auto& piece = *level.pieces.Get(0);
    EXPECT_EQ(piece.level, &level);
    // Piece bounds stay in cell units, unlike the level's: the cells 1 and 2 have their centre at
    // 1.5 and a half-extent of 0.5.
    expectNear(piece.bounds.center, {1.5f, 0, 0});
    expectNear(piece.bounds.extents, {0.5f, 0, 0});
    // The centre 1.5 * 0.03 = 0.045 less the grid's half-extent 0.03 gives x = 0.015; y is 0 -
    // 0.015.
    expectNear(piece.localPos, {0.015f, -0.015f, 0});
    // Segments are placed relative to the piece: (1 - 1.5) * 0.03 = -0.015.
    expectNear(piece.segments.Get(0)->localPos, {-0.015f, 0, 0});
    expectNear(piece.segments.Get(1)->localPos, {0.015f, 0, 0});
    EXPECT_TRUE(piece.segments.Get(0)->n.Has(1, 0, 0));
    EXPECT_NEAR(piece.color.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(piece.color.a, 1.0f);
    EXPECT_TRUE(piece.onGrid);
    EXPECT_TRUE(piece.lod0.verts.empty());  // plain pieces get no generated meshes
    EXPECT_EQ(level.miniatureType, 0);
}

TEST(PuzzleReader, VersionDispatchAndRefusals) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        const char* logged;  // a fragment of the log, or ""
    };
    // Version 0 writes a grid cell as an object under localPos and a segment as a bare x, y, z
    // object; both must still be read.
    const std::string v0 = R"({"meta": {"difficulty": "easy", "puzzleFormatVersion": 0}, "grid": [{"localPos": {"x": 0, "y": 0, "z": 0}}],
                              "pieces": [{"segments": [{"x": 0, "y": 0, "z": 0}]}]})";
    // A version above 1 is read like the current one, while an absent or negative version is
    // refused. An unknown difficulty word refuses the document, but a number out of range is only
    // logged. An absent grid has its own message, whereas an unreadable grid entry is reported as
    // failed meta data. The coordinate bound includes 1024 itself, and it also keeps values near
    // the ends of the int range out of later sums.
    for (const Case& k : {
             Case{"version 0, old coordinate forms", v0, true, ""},
             Case{"version 7", doc().replace(doc().find("\"puzzleFormatVersion\": 1"), 24, "\"puzzleFormatVersion\": 7"), true, ""},
             Case{"no version", R"({"meta": {"difficulty": "easy"}, "grid": [], "pieces": []})", false,
                  "[StageSetParser] LevelFromJson Parse failed: could not determine puzzle file version: \n"},
             Case{"negative version", R"({"meta": {"difficulty": "easy", "puzzleFormatVersion": -1}})", false,
                  "version number -1 too low. Minimum is 0.2.0"},
             Case{"root is an array", "[1, 2]", false, "could not determine puzzle file version"},
             Case{"difficulty Hard", doc(R"(, "difficulty": "Hard")"), true, ""},
             Case{"difficulty medium", doc(R"(, "difficulty": "medium")"), false, "couldn't parse meta data"},
             Case{"difficulty absent", R"({"meta": {"puzzleFormatVersion": 1}, "grid": [], "pieces": []})", false,
                  "[PuzzleParser] Couldn't parse unknown puzzle: couldn't parse meta data"},
             Case{"difficulty out of range", doc(R"(, "difficulty": "7")"), true, "Difficulty 7 is out of range"},
             Case{"no grid", doc("", "-"), false, "[PuzzleParser] Couldn't parse \"Two rows\": couldn't parse grid cells"},
             Case{"unreadable grid entry", doc("", R"([[0,0,0], "x"])"), false, "couldn't parse meta data"},
             Case{"no pieces", doc("", "[]", "-"), false, "couldn't parse puzzle pieces"},
             Case{"pieces not an array", doc("", "[]", "{}"), false, "[StageSetParser] LevelFromJson Parse failed: unknown reason"},
             Case{"pieces a number", doc("", "[]", "5"), false, "[StageSetParser] LevelFromJson Parse failed: unknown reason"},
             Case{"segments not an array", doc("", "[]", R"([{"segments": {"x": 1}}])"), false,
                  "[StageSetParser] LevelFromJson Parse failed: unknown reason"},
             Case{"grid coordinate INT_MAX", doc("", "[[2147483647, 0, 0], [2147483646, 0, 0]]", "[]"), false,
                  "member \"grid\" holds a coordinate more than 1024 cells from the origin"},
             Case{"segment coordinate INT_MIN", doc("", "[]", R"([{"segments": [[0, -2147483648, 0], [0, -2147483647, 0]]}])"),
                  false, "member \"segments\" holds a coordinate more than 1024 cells from the origin"},
             Case{"grid coordinate 1024", doc("", "[[1024, 0, 0], [-1024, 0, 0]]", "[]"), true, ""},
             Case{"grid coordinate 1025", doc("", "[[0, 0, 1025]]", "[]"), false, "more than 1024 cells from the origin"},
             Case{"unreadable segment", doc("", "[]", R"([{"segments": [[0,0,0], true]}])"), false,
                  "couldn't parse puzzle pieces"},
             Case{"name of the wrong type", doc(R"(, "name": 5)"), false, "couldn't parse meta data"},
             Case{"infinite angle", doc(R"(, "angle": "-inf")"), false, "\"angle\" is not a finite number"},
             Case{"NaN edge width", doc(R"(, "edgeWidth": "nan")"), false, "\"edgeWidth\" is not a finite number"},
             Case{"coordinate beyond 32 bits", doc("", "[[3000000000, 0, 0]]"), false, "couldn't parse meta data"},
             Case{"segment coordinate beyond 32 bits", doc("", "[]", R"([{"segments": [[0, -3000000000, 0]]}])"), false,
                  "couldn't parse puzzle pieces"},
             Case{"colour of the wrong type", doc("", "[]", R"([{"color": 7, "segments": [[0,0,0]]}])"), false,
                  "\"color\" is not a text"},
             Case{"colour text that is no colour", doc("", "[]", R"([{"color": "zz", "segments": [[0,0,0]]}])"), true,
                  "is not a colour"},
             Case{"bevelled row of 21", doc("", "[]",
                  R"([{"bevelled": true, "segments": [[0,0,0],[1,0,0],[2,0,0],[3,0,0],[4,0,0],[5,0,0],[6,0,0],[7,0,0],
                      [8,0,0],[9,0,0],[10,0,0],[11,0,0],[12,0,0],[13,0,0],[14,0,0],[15,0,0],[16,0,0],[17,0,0],[18,0,0],
                      [19,0,0],[20,0,0]]}])"), false, "[PieceMeshGen] Piece mesh does not fit"},
         }) {
        // A new capture for each case, so that a message from an earlier document cannot satisfy
        // the check.
        engine::log::Capture log;
        Read r = read(k.text);
        EXPECT_EQ(r.ok, k.ok) << k.name;
        if (*k.logged) {
            EXPECT_TRUE(log.contains(k.logged)) << k.name;
        }
        if (k.ok) {
            // Cases that are accepted with a remark, such as difficulty 7 or the colour "zz", must
            // log it below the level of an error.
            EXPECT_EQ(log.count(LogLevel::Error), 0u) << k.name;
        } else {
            EXPECT_EQ(r.level, nullptr) << k.name << ": a partly read level";
        }
    }
    engine::log::Capture log;
    StageSetParser parser;
    // Starts with a real level to show that a refusal clears the caller's pointer instead of
    // leaving the old level in it.
    std::shared_ptr<Tessorin::Level> level = std::make_shared<Tessorin::Level>();
    EXPECT_FALSE(parser.LevelFromJson(Json(), level));
    EXPECT_EQ(level, nullptr);
    EXPECT_TRUE(log.contains("[StageSetParser] LevelFromJson Parse failed: empty json file"));
}

TEST(PuzzleReader, DifficultyForms) {
    struct Case {
        const char* value;
        Difficulty expected;
    };
    // Names match in any of these letter cases, and numbers count from easy = 0, as text or as a
    // plain number: 3 is expert and 4 master. Numbers below the range, or too large for an
    // integer, fall back to easy instead of refusing the puzzle.
    for (Case k : {Case{"\"Hard\"", Difficulty::hard}, Case{"\"3\"", Difficulty::expert}, Case{"\"MASTER\"", Difficulty::master},
                   Case{"4", Difficulty::master}, Case{"\"-1\"", Difficulty::easy}, Case{"\"99999999999999999999\"", Difficulty::easy}}) {
        engine::log::Capture log;
        Read r = read(doc(std::string(R"(, "difficulty": )") + k.value));
        ASSERT_TRUE(r.ok) << k.value;
        EXPECT_EQ(r.level->difficulty, k.expected) << k.value;
    }
}

TEST(PuzzleReader, MetaDefaultsAndValues) {
    engine::log::Capture log;
    Read r = read(doc(R"(, "id": "ABC", "angle": 90, "created": "2021-03-04 15:07 PM", "author": "Ann", "showGridOnSolved": false,
                       "edgeWidth": 0.004, "miniatureType": 1)"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.level->id, "ABC");
    EXPECT_EQ(r.level->angle, 90.0f);
    EXPECT_EQ(DateTimeUtils::ToString(r.level->created), "2021-03-04 15:07 PM");
    EXPECT_EQ(r.level->author, "Ann");
    EXPECT_FALSE(r.level->showGridOnSolved);
    EXPECT_EQ(r.level->edgeWidth, 0.004f);
    // Not given in the document, so this is the default, while edgeWidth above comes from the
    // text.
    EXPECT_EQ(r.level->dotSize, 0.001f);
    // miniatureType 1 from meta: every piece gets its miniature mesh.
    EXPECT_EQ(r.level->pieces.Get(0)->lod2.verts.size(), 1500u);
    // The miniature type brings only the lod2 mesh; the plain piece still has no lod0.
    EXPECT_TRUE(r.level->pieces.Get(0)->lod0.verts.empty());

    // An unreadable date does not refuse the puzzle, unlike a name of the wrong type: the default
    // date is used and an error is logged.
    Read bad = read(doc(R"(, "created": "someday")"));
    ASSERT_TRUE(bad.ok);
    EXPECT_EQ(bad.level->created, DateTimeUtils::DefaultTime());
    EXPECT_TRUE(log.contains(LogLevel::Error, "Could not parse date someday"));
}

// Makes n different cells in layers of 100 by 100: index 9999 is (99, 99, 0) and 10000 starts the
// next layer at (0, 0, 1). All coordinates stay far below the 1024 bound, so only the count can
// cause a refusal.
std::string rowOfCells(int n) {
    std::string cells;
    for (int i = 0; i < n; ++i)
        cells += (i ? "," : "") + std::string("[") + std::to_string(i % 100) + "," + std::to_string(i / 100 % 100) + "," +
                 std::to_string(i / 10000) + "]";
    return "[" + cells + "]";
}

TEST(PuzzleReader, PuzzlesBeyondTheSizeBoundsAreRefused) {
    // Exactly 10000 cells is still accepted; the cases below go one past each bound.
    Read largest = read(doc("", rowOfCells(10000), R"([{"segments": [[0,0,0],[1,0,0]]}])"));
    ASSERT_TRUE(largest.ok);
    EXPECT_EQ(largest.level->cells.Count(), 10000);
    Tessorin::Cell* corner = nullptr;
    ASSERT_TRUE(largest.level->TryGetCellAtCoord({99, 99, 0}, corner));
    // In a single flat layer the corner cell has two face neighbours and one diagonal, (98, 99),
    // (99, 98) and (98, 98).
    EXPECT_EQ(corner->n.GetAllNeighbors().size(), 3u);

    std::string manyPieces;
    // The pieces all repeat one segment, since only their number is tested.
    for (int i = 0; i < 1001; ++i) manyPieces += (i ? "," : "") + std::string(R"({"segments": [[0,0,0]]})");
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    for (const Case& k : {Case{"10001 cells", doc("", rowOfCells(10001), "[]"), "member \"grid\" has more than 10000 cells"},
                          Case{"1001 pieces", doc("", "[[0,0,0]]", "[" + manyPieces + "]"),
                               "member \"pieces\" has more than 1000 pieces"},
                          Case{"a piece of 10001 segments", doc("", "[]", R"([{"segments": )" + rowOfCells(10001) + "}]"),
                               "member \"segments\" has more than 10000 entries"}}) {
        engine::log::Capture log;
        Read r = read(k.text);
        EXPECT_FALSE(r.ok) << k.name;
        EXPECT_EQ(r.level, nullptr) << k.name;
        EXPECT_TRUE(log.contains(k.logged)) << k.name;
    }
}

TEST(PuzzleReader, ATextThatIsNoDocumentSaysWhatFailed) {
    engine::log::Capture log;
    // 1e39 is valid JSON grammar but beyond the largest float, about 3.4e38. FromText answers with
    // a null document and a single log line that names the source it was given.
    EXPECT_TRUE(Loading::FromText(R"({"meta": {"angle": 1e39}})", "puzzle far.json").is_null());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "[Loading] Couldn't parse puzzle far.json: not a valid JSON document (number overflow parsing '1e39')");
    // A huge document is cut to its start in a log line, never inside a character.
    EXPECT_EQ(Loading::LogExcerpt("short"), "short");
    // The excerpt keeps 200 bytes: the 150 of "a" and the first 50 of "x", then the dots.
    const std::string cut = Loading::LogExcerpt(std::string(150, 'a') + std::string(200, 'x') + "\xed\x95\x9c");
    EXPECT_EQ(cut, std::string(150, 'a') + std::string(50, 'x') + "...");
    // The limit of 200 falls after the first byte of a three-byte character. That character is
    // kept whole, giving 202 bytes before the dots, and the next one is dropped.
    EXPECT_EQ(Loading::LogExcerpt(std::string(199, 'a') + "\xed\x95\x9c\xed\x95\x9c"),
              std::string(199, 'a') + "\xed\x95\x9c...");
}

TEST(PuzzleReader, GridAndPieceEdgeCases) {
    engine::log::Capture log;
    // An empty grid has the half-extent 0.5 on every axis.
    Read empty = read(doc("", "[]", "[]"));
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.level->cells.Count(), 0);
    // 0.5 * 0.03 = 0.015 on each axis, so even an empty grid has bounds with a size.
    expectNear(empty.level->bounds.extents, Vector3(0.015f));

    // A grid starting at x = 2 is offset by 2 cells from the centred place.
    Read shifted = read(doc("", "[[2,0,0],[3,0,0]]", "[]"));
    ASSERT_TRUE(shifted.ok);
    // Only the half-extent is subtracted, not the centre of the cells: 2 * 0.03 - 0.015 = 0.045.
    expectNear(shifted.level->cells.Get(0)->localPos, {-0.015f + 0.06f, 0, 0});  // centred place -0.015

    // Pieces without segments are dropped and the next index closes the gap. A piece with
    // only a material gets generated meshes, is not bevelled, and switches the level to
    // miniature type 1 from then on.
    Read r = read(doc("", "[[0,0,0],[1,0,0],[2,0,0]]", R"([
        {"segments": [[0,0,0]]},
        {"segments": []},
        {"color": "00FF00"},
        {"material": "wood", "segments": [[1,0,0]]},
        {"segments": [[1.7,0,0]], "note": {"note": "C4", "playInMenu": true}}])"));
    ASSERT_TRUE(r.ok);
    // Five entries go in and the two without segments fall out, so the wood piece moves from place
    // 3 to index 1.
    ASSERT_EQ(r.level->pieces.Count(), 3);
    auto p0 = r.level->pieces.Get(0), p1 = r.level->pieces.Get(1), p2 = r.level->pieces.Get(2);
    EXPECT_EQ(p1->index, 1);
    EXPECT_EQ(p2->index, 2);
    EXPECT_EQ(r.level->miniatureType, 1);
    // This piece was read before the wood piece switched the miniature type, so it has no
    // miniature mesh, while the last piece has one. The order of pieces in the document therefore
    // matters.
    EXPECT_TRUE(p0->lod2.verts.empty());
    EXPECT_EQ(p1->materialName, "wood");
    EXPECT_FALSE(p1->bevelled);
    // The count is the same 1500 for this single segment as for the two-segment piece in
    // MetaDefaultsAndValues, so it says nothing about the shape.
    EXPECT_EQ(p1->lod0.verts.size(), 1500u);
    EXPECT_EQ(p1->lod2.verts.size(), 1500u);
    EXPECT_EQ(p2->lod2.verts.size(), 1500u);
    EXPECT_TRUE(p2->lod0.verts.empty());
    // The coordinate is cut to 1, but the position below is computed from the uncut 1.7: 0.051 -
    // 0.03 = 0.021.
    EXPECT_EQ(p2->segments.Get(0)->coordinates, engine::Vector3Int(1, 0, 0));
    // 1.7 * 0.03 - localPos - extents * 0.03, with localPos (1 - 1) * 0.03 and extents 1.
    EXPECT_NEAR(p2->segments.Get(0)->localPos.x, 1.7f * 0.03f - 0.0f - 0.03f, 1e-6f);
    EXPECT_EQ(p2->note.note, "C4");
    EXPECT_TRUE(p2->note.playInMenu);
}

}  // namespace
