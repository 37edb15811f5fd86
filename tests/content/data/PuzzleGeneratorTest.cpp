// The puzzle generator: cuts are reproducible, cover the shape exactly with connected
// pieces, the difficulty search counts what it should, and the committed content is what
// the catalogue generates (so regenerating changes nothing by surprise).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "devtools/puzzlegen/ChordMaker.h"
#include "devtools/puzzlegen/ContentBuilder.h"
#include "devtools/puzzlegen/PieceCutter.h"
#include "devtools/puzzlegen/ShapeBuilder.h"
#include "devtools/puzzlegen/DifficultyMeasure.h"

namespace {

using Json = nlohmann::ordered_json;

// A folder of this process's own, so runs from several checkouts at once do not meet.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

VoxelList shapeOf(const char* json) {
    std::string error;
    VoxelList v = ShapeBuilder::build(Json::parse(json), error);
    EXPECT_EQ(error, "");
    return v;
}

TEST(PieceCutter, CutsCoverTheShapeExactlyWithConnectedPiecesWithinTheSizes) {
    struct Case {
        const char* shape;
        CutRules rules;
    };
    const std::vector<Case> cases{
        {R"({"type": "box", "size": [2, 2, 2]})", {.pieces = 2, .minSize = 2, .maxSize = 6}},
        {R"({"type": "box", "size": [4, 4, 4], "hollow": true})", {.pieces = 9, .minSize = 3, .maxSize = 9}},
        {R"({"type": "relief", "depth": 2, "rows": ["#####", "#...#", "#...#"]})", {.pieces = 3, .minSize = 3, .maxSize = 9}},
        {R"({"type": "text", "font": "large", "text": "WOW", "depth": 2})", {.pieces = 14, .minSize = 5, .maxSize = 13}},
        {R"({"type": "lathe", "radii": [2, 1.2, 1.2, 1.2, 2], "inner": [0, 0, 0, 0, 1]})", {.pieces = 8, .minSize = 4, .maxSize = 14, .compactness = 0.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const VoxelList shape = shapeOf(c.shape);
        const CutResult cut = PieceCutter::cut(shape, c.rules, 42);
        EXPECT_EQ(cut.problem, "");
        std::set<Voxel> covered;
        for (const auto& piece : cut.pieces) {
            EXPECT_TRUE(isFaceConnected(piece));
            EXPECT_GE(static_cast<int>(piece.size()), c.rules.minSize);
            EXPECT_LE(static_cast<int>(piece.size()), c.rules.maxSize);
            for (const Voxel& v : piece) EXPECT_TRUE(covered.insert(v).second) << "overlap";
        }
        EXPECT_EQ(covered, std::set<Voxel>(shape.begin(), shape.end()));
    }
}

TEST(PieceCutter, TheSameSeedGivesTheSameCutAndAnotherSeedAnother) {
    const VoxelList shape = shapeOf(R"({"type": "pyramid", "base": 5})");
    const CutRules rules{.pieces = 5, .minSize = 4, .maxSize = 12};
    EXPECT_EQ(PieceCutter::cut(shape, rules, 7).pieces, PieceCutter::cut(shape, rules, 7).pieces);
    EXPECT_NE(PieceCutter::cut(shape, rules, 7).pieces, PieceCutter::cut(shape, rules, 8).pieces);
}

TEST(PieceCutter, CandidatesAreDifferentCutsWithTheBestFirst) {
    const VoxelList shape = shapeOf(R"({"type": "box", "size": [3, 3, 2]})");
    const CutRules rules{.pieces = 3, .minSize = 4, .maxSize = 8, .attempts = 60};
    const auto choices = PieceCutter::candidates(shape, rules, 5, 4);
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices.front().pieces, PieceCutter::cut(shape, rules, 5).pieces);
    for (std::size_t i = 1; i < choices.size(); ++i) {
        EXPECT_LE(choices[i - 1].score, choices[i].score);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(choices[i].pieces, choices[j].pieces);
    }
}

TEST(PieceCutter, ReportsRulesThatCannotBeMet) {
    // 12 cells cannot make 2 pieces of at most 4.
    const CutResult cut = PieceCutter::cut(shapeOf(R"({"type": "box", "size": [3, 2, 2]})"), {.pieces = 2, .minSize = 2, .maxSize = 4, .attempts = 20}, 1);
    EXPECT_NE(cut.problem, "");
}

TEST(DifficultyMeasure, CountsSolutionsWithoutPermutingIdenticalPieces) {
    const VoxelList domino{{0, 0, 0}, {1, 0, 0}};
    const VoxelList cube{{0, 0, 0}};
    const VoxelList square = shapeOf(R"({"type": "box", "size": [2, 2, 1]})");
    const VoxelList bar = shapeOf(R"({"type": "box", "size": [3, 1, 1]})");
    const VoxelList block = shapeOf(R"({"type": "box", "size": [2, 2, 2]})");
    struct Case {
        const char* what;
        VoxelList target;
        std::vector<VoxelList> pieces;
        std::uint64_t solutions;
        std::vector<int> placements;
    };
    const std::vector<Case> cases{
        // Two alike dominoes in a square lie side by side one way or the other, never swapped.
        {"two dominoes", square, {domino, domino}, 2, {4, 4}},
        // A domino and a cube fill a bar of three in two ways.
        {"domino and cube", bar, {domino, cube}, 2, {2, 3}},
        // Pieces that do not add up to the target never fit.
        {"too many cubes", bar, {domino, cube, cube}, 0, {2, 3, 3}},
        // Eight alike cubes fill a block in exactly one way.
        {"eight cubes", block, std::vector<VoxelList>(8, cube), 1, std::vector<int>(8, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PuzzleMeasure m = DifficultyMeasure::measure(c.target, c.pieces);
        EXPECT_EQ(m.solutions, c.solutions);
        EXPECT_EQ(m.placements, c.placements);
        EXPECT_TRUE(m.complete);
        EXPECT_GE(m.nodes, 1u);
    }
    // Eight alike cubes take one path of nine nodes; eight numbered ones would take 8! paths.
    EXPECT_EQ(DifficultyMeasure::measure(block, std::vector<VoxelList>(8, cube)).nodes, 9u);
    EXPECT_DOUBLE_EQ(DifficultyMeasure::measure(square, {domino, domino}).difficulty(), std::log2(5.0));
}

TEST(DifficultyMeasure, StopsAtTheSolutionCapOrTheNodeBudget) {
    // A 4x4x4 of 64 alike cubes has one solution; 32 dominoes in it have far more than the cap.
    const VoxelList box = shapeOf(R"({"type": "box", "size": [4, 4, 4]})");
    const PuzzleMeasure capped = DifficultyMeasure::measure(box, std::vector<VoxelList>(32, {{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(capped.solutions, DifficultyMeasure::kSolutionCap);
    EXPECT_TRUE(capped.complete) << "the cap is part of the fixed search";
    const PuzzleMeasure cut = DifficultyMeasure::measure(box, std::vector<VoxelList>(32, {{0, 0, 0}, {1, 0, 0}}), 1000);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.nodes, 1000u);
}

TEST(ChordMaker, ChordsClimbOnePieceAtATimeWithPianoNoteNames) {
    for (int pieces : {2, 5, 14, 18}) {
        const LevelNotes notes = ChordMaker::notesFor("G#", 3, pieces);
        ASSERT_EQ(static_cast<int>(notes.chord.size()), pieces);
        EXPECT_EQ(notes.menuNotes.size(), 3u);
    }
    EXPECT_EQ(ChordMaker::notesFor("C", 0, 3).chord, (std::vector<std::string>{"C3", "E3", "G3"}));
    EXPECT_EQ(ChordMaker::notesFor("C", 0, 7).chord, (std::vector<std::string>{"C3", "E3", "G3", "B3", "D4", "C5", "E5"}));
}

Json catalogue() {
    std::ifstream in(std::filesystem::path(TESS_SOURCE_DIR) / "devtools/puzzlegen/catalogue.json");
    return Json::parse(in, nullptr, true, true);
}

// The whole catalogue, built once for every test that reads what it makes.
struct Built {
    ContentBuilder builder{catalogue()};
    std::ostringstream report;
    bool ok = builder.build("", report);
};

const Built& built() {
    static const Built b;
    return b;
}

TEST(Catalogue, RegeneratingGivesTheCommittedContent) {
    const std::filesystem::path source = TESS_SOURCE_DIR;
    ASSERT_TRUE(built().ok) << built().report.str();
    std::ostringstream report;
    const std::filesystem::path out = scratch("tessorin_content_regen");
    std::filesystem::remove_all(out);
    ASSERT_TRUE(built().builder.write(out, report)) << report.str();
    int compared = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(out)) {
        if (!f.is_regular_file()) continue;
        const auto rel = std::filesystem::relative(f.path(), out);
        EXPECT_EQ(readFile(f.path()), readFile(source / "resources" / rel)) << rel << " differs: run puzzlegen";
        ++compared;
    }
    EXPECT_GE(compared, 121 + 4 + 4 + 1);
    std::filesystem::remove_all(out);
    // The per-stage table, for whoever reads the test's output.
    std::cout << built().builder.generationReport();
}

TEST(Catalogue, WritingWhereNoFolderCanBeMadeFailsAndNamesThePlace) {
    ContentBuilder builder(catalogue());
    std::ostringstream report;
    ASSERT_TRUE(builder.build("v1_01_cube", report)) << report.str();
    // A file stands where the resource folder should be.
    const std::filesystem::path blocked = scratch("tessorin_content_blocked");
    std::filesystem::remove_all(blocked);
    std::ofstream(blocked) << "not a folder";
    std::ostringstream failure;
    EXPECT_FALSE(builder.write(blocked, failure));
    EXPECT_NE(failure.str().find("tessorin_content_blocked"), std::string::npos) << failure.str();
    std::filesystem::remove_all(blocked);
}

}  // namespace
