// The puzzle generator: cuts are reproducible, cover the shape exactly with connected
// pieces, the difficulty search counts what it should, and the committed content is what
// the catalogue generates (so regenerating changes nothing by surprise).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "devtools/puzzlegen/ChordMaker.h"
#include "devtools/puzzlegen/ContentBuilder.h"
#include "devtools/puzzlegen/PieceColours.h"
#include "devtools/puzzlegen/PieceCutter.h"
#include "devtools/puzzlegen/ShapeBuilder.h"
#include "devtools/puzzlegen/DifficultyMeasure.h"
#include "tests/support/GeneratedFiles.h"

namespace {

using Json = nlohmann::ordered_json;

// A folder of this process's own, so runs from several checkouts at once do not meet.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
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
    EXPECT_EQ(ChordMaker::notesFor("C", 0, 7).chord, (std::vector<std::string>{"C3", "E3", "G3", "B3", "C4", "D4", "E4"}));
}

Json sourceJson(const char* path) {
    std::ifstream in(std::filesystem::path(TESS_SOURCE_DIR) / path);
    return Json::parse(in, nullptr, true, true);
}

const std::map<std::string, std::string>& materialColours() {
    static const auto colours = ContentBuilder::materialColours(sourceJson("resources/PieceMaterials/PieceMaterials.json"));
    return colours;
}

ContentBuilder catalogueBuilder() { return {sourceJson("devtools/puzzlegen/catalogue.json"), materialColours()}; }

// The whole catalogue, built once for every test that reads what it makes.
struct Built {
    ContentBuilder builder = catalogueBuilder();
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
    const tess::ScratchFolder out("tessorin_content_regen");
    ASSERT_TRUE(built().builder.write(out.path(), report)) << report.str();
    EXPECT_GE(tess::expectSameFiles(out.path(), source / "resources", "run puzzlegen"), 121 + 4 + 4 + 1);
    // The per-stage table, for whoever reads the test's output.
    std::cout << built().builder.generationReport();
}

// The built puzzles of a stage in play order.
std::vector<const BuiltPuzzle*> stageLevels(std::size_t set, std::size_t stage) {
    std::vector<const BuiltPuzzle*> levels;
    for (const std::string& file : built().builder.playOrder(set, stage))
        for (const BuiltPuzzle& p : built().builder.puzzles())
            if (p.file == file) levels.push_back(&p);
    return levels;
}

int statedRank(const std::string& difficulty) {
    const std::vector<std::string> names{"easy", "normal", "hard", "expert", "master"};
    return static_cast<int>(std::find(names.begin(), names.end(), difficulty) - names.begin());
}

TEST(Catalogue, EachStageRisesInASawToothAndTheSecondVolumeStartsAndEndsHigher) {
    ASSERT_TRUE(built().ok) << built().report.str();
    const Json sets = sourceJson("devtools/puzzlegen/catalogue.json").at("sets");
    std::map<std::string, std::vector<double>> volumeD;
    for (std::size_t si = 0; si < sets.size(); ++si) {
        SCOPED_TRACE(sets[si].at("file").get<std::string>());
        double previousPeak = 0;
        int levelsBefore = 0;
        for (std::size_t ti = 0; ti < sets[si].at("stages").size(); ++ti) {
            SCOPED_TRACE("stage " + std::to_string(ti + 1));
            const auto levels = stageLevels(si, ti);
            ASSERT_FALSE(levels.empty());
            for (std::size_t l = 1; l < levels.size(); ++l) {
                EXPECT_GE(levels[l]->measure.difficulty(), levels[l - 1]->measure.difficulty()) << levels[l]->file;
                EXPECT_GE(statedRank(levels[l]->document.difficulty), statedRank(levels[l - 1]->document.difficulty))
                    << levels[l]->file << " is stated easier than " << levels[l - 1]->file;
            }
            for (const BuiltPuzzle* p : levels) {
                EXPECT_TRUE(p->measure.complete) << p->file;
                volumeD[sets[si]["file"]].push_back(p->measure.difficulty());
            }
            // A breather after each peak, then higher than before.
            const double open = levels.front()->measure.difficulty(), peak = levels.back()->measure.difficulty();
            if (ti > 0) {
                EXPECT_LE(open, 0.9 * previousPeak) << levels.front()->file;
                EXPECT_GT(peak, previousPeak) << levels.back()->file;
            }
            previousPeak = peak;
            // Both volumes open a stage while two or three earlier levels are still unsolved.
            const std::string file = sets[si]["file"];
            const int unlock = sets[si]["stages"][ti].at("unlock");
            if (ti > 0 && (file == "MainStageSet" || file == "VolumeTwo")) {
                EXPECT_GE(levelsBefore - unlock, 2);
                EXPECT_LE(levelsBefore - unlock, 3);
            }
            levelsBefore += static_cast<int>(levels.size());
        }
    }
    // The campaign starts with a warm-up of three pieces.
    EXPECT_EQ(stageLevels(0, 0).front()->document.pieces.size(), 3u);
    std::vector<double> one = volumeD["MainStageSet"];
    const std::vector<double>& two = volumeD["VolumeTwo"];
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    const double finale = one.back();
    std::nth_element(one.begin(), one.begin() + one.size() / 2, one.end());
    EXPECT_GT(two.front(), one[one.size() / 2]) << "the second volume starts above the first one's middle";
    EXPECT_GT(two.back(), finale) << "the second volume ends above the first one's finale";
}

// Semitones above C0 of a piano note name such as "F#3".
int pitchOf(const std::string& note) {
    static const std::map<char, int> letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    return letters.at(note.front()) + (note.find('#') != std::string::npos) + 12 * (note.back() - '0');
}

TEST(Catalogue, ChordsClimbWithoutAJumpBetweenC2AndC7) {
    ASSERT_TRUE(built().ok) << built().report.str();
    for (const BuiltPuzzle& p : built().builder.puzzles()) {
        SCOPED_TRACE(p.file);
        int previous = -1;
        for (const std::string& note : p.chord) {
            const int pitch = pitchOf(note);
            EXPECT_GE(pitch, pitchOf("C2")) << note;
            EXPECT_LE(pitch, pitchOf("C7")) << note;
            EXPECT_GT(pitch, previous) << note << " does not rise";
            // Rising to the top note by chord tones, never skipping an octave of them.
            if (previous >= 0) {
                EXPECT_LE(pitch - previous, 5) << note;
            }
            previous = pitch;
        }
        for (const std::string& note : p.menuNotes) {
            EXPECT_GE(pitchOf(note), pitchOf("C2")) << note;
            EXPECT_LE(pitchOf(note), pitchOf("C7")) << note;
        }
    }
}

// The share of the cubes' faces that touch another cube of the target: 0 for loose cubes,
// near 1 for a large block.
double compactness(const VoxelList& target) {
    return 1.0 - static_cast<double>(openFaceCount(target)) / (6.0 * static_cast<double>(target.size()));
}

TEST(Catalogue, ExpertAndMasterLevelsHaveAnAlikePairAndCompactTargets) {
    ASSERT_TRUE(built().ok) << built().report.str();
    const Json sets = sourceJson("devtools/puzzlegen/catalogue.json").at("sets");
    double hardSum = 0, easySum = 0;
    int hard = 0, easy = 0;
    for (std::size_t si = 0; si < sets.size(); ++si)
        for (std::size_t ti = 0; ti < sets[si].at("stages").size(); ++ti)
            for (const BuiltPuzzle* p : stageLevels(si, ti)) {
                const int rank = statedRank(p->document.difficulty);
                if (rank <= statedRank("normal")) {
                    easySum += compactness(p->document.grid);
                    ++easy;
                }
                if (rank < statedRank("expert")) continue;
                hardSum += compactness(p->document.grid);
                ++hard;
                EXPECT_GE(alikePairCount(p->cut.pieces), 1) << p->file << " has no identical or mirror-image pair";
            }
    ASSERT_GT(hard, 0);
    ASSERT_GT(easy, 0);
    EXPECT_GE(hardSum / hard, easySum / easy + 0.05) << "expert and master targets are no more compact than easy ones";
}

TEST(PieceColours, LabDistanceAndTouchingPieces) {
    EXPECT_NEAR(PieceColours::distance("FFFFFF", "000000"), 100.0, 0.01);
    EXPECT_NEAR(PieceColours::distance("FF0000", "FF0000"), 0.0, 1e-9);
    // Pure red against pure green, a known pair of the CIE76 formula.
    EXPECT_NEAR(PieceColours::distance("FF0000", "00FF00"), 170.6, 0.2);
    // Two bars side by side touch; a third one apart does not.
    const std::vector<VoxelList> pieces{{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}, {{3, 0, 0}, {4, 0, 0}}};
    EXPECT_EQ(PieceColours::touching(pieces), (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST(PieceColours, MaterialsGoOnlyWherePiecesStillDiffer) {
    // Three bars in a row, all asking for marble: the middle one touches both others, so
    // only the outer two can be marble and the middle one takes a palette colour.
    const std::vector<VoxelList> pieces{{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}, {{0, 2, 0}, {1, 2, 0}}};
    std::string error;
    const auto looks = PieceColours::assign(pieces, {"ECE8E0", "3FA7D6"}, {"marble"}, {{"marble", "ECE8E1"}}, 1, error);
    ASSERT_EQ(looks.size(), 3u) << error;
    EXPECT_EQ(looks[0].material, "marble");
    EXPECT_EQ(looks[0].color, "ECE8E1");
    EXPECT_EQ(looks[1].material, "");
    EXPECT_EQ(looks[1].color, "3FA7D6") << "the near-marble palette colour is as flat as marble";
    EXPECT_EQ(looks[2].material, "marble");
    // Two touching pieces and one colour to give: no way to tell them apart.
    EXPECT_TRUE(PieceColours::assign(pieces, {"3FA7D6"}, {}, {}, 1, error).empty());
    EXPECT_NE(error, "");
}

TEST(Catalogue, TouchingPiecesDifferInColourAndNoPuzzleIsOneColour) {
    ASSERT_TRUE(built().ok) << built().report.str();
    for (const BuiltPuzzle& p : built().builder.puzzles()) {
        SCOPED_TRACE(p.file);
        // What the game shows: a material's colour in place of the piece's own.
        std::vector<std::string> shown;
        std::vector<VoxelList> pieces;
        for (const GeneratedPiece& piece : p.document.pieces) {
            shown.push_back(piece.material.empty() ? piece.color : materialColours().at(piece.material));
            pieces.push_back(piece.segments);
        }
        for (const auto& [a, b] : PieceColours::touching(pieces))
            EXPECT_GE(PieceColours::distance(shown[a], shown[b]), PieceColours::kMinDistance)
                << "pieces " << a << " and " << b << ": " << shown[a] << " and " << shown[b];
        EXPECT_GT(std::set<std::string>(shown.begin(), shown.end()).size(), 1u);
    }
}

TEST(Catalogue, PicturesOfAPuzzleTheCatalogueDoesNotHaveFailTheBuildAndNameIt) {
    Json catalogue = sourceJson("devtools/puzzlegen/catalogue.json");
    catalogue["sets"] = Json::array();
    catalogue["builtins"] = Json::array({catalogue["builtins"][0]});
    catalogue["pictures"] = Json::array({catalogue["builtins"][0]["file"], "v9_no_such_puzzle"});
    ContentBuilder builder(catalogue, materialColours());
    std::ostringstream report;
    EXPECT_FALSE(builder.build("", report));
    EXPECT_NE(report.str().find("v9_no_such_puzzle"), std::string::npos) << report.str();
    EXPECT_EQ(report.str().find("FAILED"), std::string::npos) << report.str();
}

TEST(Catalogue, WritingWhereNoFolderCanBeMadeFailsAndNamesThePlace) {
    ContentBuilder builder = catalogueBuilder();
    std::ostringstream report;
    ASSERT_TRUE(builder.build("v1_01_letter_l", report)) << report.str();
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
