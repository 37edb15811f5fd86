// Every packaged puzzle reads with the game's reader, its pieces fill its target exactly
// and each piece is one face-connected polycube.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "devtools/puzzlegen/Voxel.h"
#include "engine/core/Log.h"
#include "puzzle/Loading.h"
#include "puzzle/StageSetParser.h"
#include "tests/content/data/ContentFiles.h"

namespace {

// The elements are read in the order x, y, z. An array with fewer than three fails in at(), and
// further elements would be ignored.
Voxel voxelOf(const engine::Json& j) { return {j.at(0).get<int>(), j.at(1).get<int>(), j.at(2).get<int>()}; }

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(PackagedPuzzles, ThereAreEnoughForEverySetAndBuiltIn) {
    // 60 + 30 campaign levels, 6 playtest, 12 pack, 13 built-in.
    EXPECT_GE(content::puzzleNames().size(), 121u);
}

TEST(PackagedPuzzles, EveryPuzzleReadsWithoutALogErrorAndBuildsItsMeshes) {
    Tessorin::StageSetParser parser;
    for (const std::string& name : content::puzzleNames()) {
        SCOPED_TRACE(name);
        // A new capture for each puzzle, opened before the read, keeps the counts at what this one
        // puzzle logged.
        engine::log::Capture log;
        std::shared_ptr<Tessorin::Level> level;
        // This must stop the test on failure, because level starts out null and is dereferenced
        // from here on.
        ASSERT_TRUE(parser.LevelFromPuzzleName(name, level));
        EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
        EXPECT_EQ(log.count(engine::log::Level::Warning), 0u);
        EXPECT_EQ(level->version, 1);
        EXPECT_FALSE(level->levelName.empty());
        EXPECT_GT(level->cells.Count(), 0);
        EXPECT_GE(level->pieces.Count(), 2);
        EXPECT_EQ(level->miniatureType, 1);  // bevelled or material pieces give the mesh miniature
        for (const auto& piece : level->pieces.GetValues()) {
            EXPECT_TRUE(piece->hasGeneratedGeometry());
            EXPECT_FALSE(piece->lod0.verts.empty());
            EXPECT_FALSE(piece->lod2.verts.empty());
            EXPECT_FALSE(piece->note.note.empty());
        }
    }
}

TEST(PackagedPuzzles, PiecesFillTheGridExactlyAndAreConnected) {
    for (const std::string& name : content::puzzleNames()) {
        SCOPED_TRACE(name);
        const engine::Json doc = Loading::LoadPuzzleJsonIntoString(name);
        ASSERT_TRUE(doc.is_object());
        VoxelList grid;
        for (const auto& c : doc.at("grid")) grid.push_back(voxelOf(c));
        // The set drops repeated cells, so its size shows them: a grid of 27 entries with one cell
        // listed twice leaves 26 here.
        const std::set<Voxel> cells(grid.begin(), grid.end());
        EXPECT_EQ(cells.size(), grid.size()) << "a grid cell is listed twice";
        // The start value lies far beyond any expected coordinate, so the first cell replaces it.
        // An empty grid leaves it as it is and fails the comparison below.
        Voxel lo{1 << 20, 1 << 20, 1 << 20};
        // The minimum is taken for each axis on its own, so no cell needs to sit at the origin:
        // (0,1,0) and (1,0,0) together give (0,0,0).
        for (const Voxel& v : grid) lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        EXPECT_EQ(lo, (Voxel{0, 0, 0})) << "the reader centres grids that start at 0";

        // Maps each cell to the first piece that claims it. The loop below fills it, and its final
        // size tells how many distinct cells are covered.
        std::map<Voxel, int> owner;
        // The position of the piece in the document, counted from 0 and used to name the piece in
        // failure messages.
        int p = 0;
        for (const auto& piece : doc.at("pieces")) {
            VoxelList segments;
            for (const auto& s : piece.at("segments")) segments.push_back(voxelOf(s));
            EXPECT_TRUE(isFaceConnected(segments)) << "piece " << p << " falls apart";
            EXPECT_LE(openFaceCount(segments), 83) << "piece " << p << " overflows the mesh arrays";
            for (const Voxel& v : segments) {
                EXPECT_TRUE(cells.count(v)) << "piece " << p << " sticks out at " << v.x << "," << v.y << "," << v.z;
                // emplace does not replace an entry, so a second claim on a cell returns false. A
                // piece that lists the same cell twice is caught here too.
                EXPECT_TRUE(owner.emplace(v, p).second) << "pieces overlap at " << v.x << "," << v.y << "," << v.z;
            }
            ++p;
        }
        // This count proves a full grid only together with the check that no segment sticks out:
        // one stray cell outside could otherwise make up for one empty cell inside.
        EXPECT_EQ(owner.size(), cells.size()) << "some cells are left empty";
    }
}

TEST(PackagedPuzzles, IdsAreUniqueAcrossAllPuzzles) {
    std::map<std::string, std::string> byId;
    for (const std::string& name : content::puzzleNames()) {
        const engine::Json doc = Loading::LoadPuzzleJsonIntoString(name);
        const std::string id = doc.at("meta").at("id").get<std::string>();
        EXPECT_EQ(id.size(), 16u) << name;
        // On a repeated id the map keeps the earlier puzzle, so the iterator gives the message the
        // name of the one that had the id first.
        auto [it, fresh] = byId.emplace(id, name);
        EXPECT_TRUE(fresh) << name << " shares its id with " << it->second;
    }
}

TEST(BuiltinPuzzles, TitleIntroAndCreditsPuzzlesReadAndKeepTheTitleMode) {
    Tessorin::StageSetParser parser;
    for (const std::string& name : content::builtinPuzzleNames()) {
        SCOPED_TRACE(name);
        std::shared_ptr<Tessorin::Level> level;
        // The level's name is read next, so a failed read has to end the test here.
        ASSERT_TRUE(parser.LevelFromPuzzleName(name, level));
        // Showing them must not leave the title mode: their names carry these words.
        const std::string levelName = lower(level->levelName);
        EXPECT_TRUE(levelName.find("intro") != std::string::npos || levelName.find("credits") != std::string::npos);
    }
}

TEST(BuiltinPuzzles, TheIntroNamesTheFirstCampaignPuzzleById) {
    Tessorin::StageSetParser parser;
    auto set = parser.StageSetFromJson(content::readJson("StageSets/MainStageSet"));
    std::shared_ptr<Tessorin::Level> level;
    // The same lookup takes either an id text or a running number that starts at 0; this call and
    // the one below use one form each.
    ASSERT_TRUE(set->TryGetLevel("SZZ8DNRENOGG7C9W", level));
    std::shared_ptr<Tessorin::Level> first;
    ASSERT_TRUE(set->TryGetLevel(0, first));
    // Comparing the shared pointers asks for the very same Level object, so two levels with equal
    // contents would not pass.
    EXPECT_EQ(level, first);
}

}  // namespace
