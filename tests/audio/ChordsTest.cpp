/*
 * Checks that chord notes survive being saved as JSON and loaded again, and pins the exact text
 * the writer produces. The first test fills the packaged main set, saves it to a scratch folder,
 * adds that folder to the resource roots, fills a second copy of the set and compares notes and
 * file bytes. The second builds a one-level set by hand and compares the dumped string. The
 * fixture sets the roots before each test and removes the scratch folder after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio/ChordPopulator.h"
#include "audio/Saving.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "core/puzzle/Stage.h"
#include "core/puzzle/StageSet.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "puzzle/StageSetParser.h"

namespace {

const std::filesystem::path kResources = std::filesystem::path(TESS_SOURCE_DIR) / "resources";

std::shared_ptr<Tessorin::StageSet> readSet(const char* resource) {
    Tessorin::StageSetParser parser;
    return parser.StageSetFromText(engine::Resources::loadText(resource).value_or(""));
}

// Gives one list per level, in stage and level order. Menu notes carry a "menu " prefix, so a note
// that moved between the pieces and the menu makes the comparison fail.
std::vector<std::vector<std::string>> notesOf(const Tessorin::StageSet& set) {
    std::vector<std::vector<std::string>> out;
    for (const auto& stage : set.stages)
        for (const auto& level : stage->levels) {
            out.push_back({});
            for (const auto& piece : level->pieces) out.back().push_back(piece->note.note);
            for (const std::string& m : level->GetMenuNotes()) out.back().push_back("menu " + m);
        }
    return out;
}

struct Chords : ::testing::Test {
    // The process id keeps test processes that run at the same time from sharing, and deleting,
    // one folder.
    std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("tess_chords_" + std::to_string(::getpid()));
    void SetUp() override { engine::Resources::setRoots({kResources}); }
    void TearDown() override { std::filesystem::remove_all(scratch); }
};

}  // namespace

TEST_F(Chords, AChordsFileWrittenAndReadBackGivesTheSameNotes) {
    auto set = readSet("StageSets/MainStageSet");
    ASSERT_NE(set, nullptr);
    ASSERT_FALSE(set->chordsFileLocation.empty());
    ChordPopulator().PopulateNotes(set.get());
    const auto before = notesOf(*set);
    // Without this, two sets that both came out empty would compare equal below.
    ASSERT_GT(before.size(), 10u);

    engine::log::Capture capture;
    ASSERT_TRUE(Saving::SaveAudioJson(*set, set->chordsFileLocation, scratch));
    const auto file = scratch / "Resources" / "PuzzleAudio" / (set->chordsFileLocation + ".json");
    EXPECT_TRUE(capture.contains("[Saving] Saving chords json to: " + file.string()));

    // A fresh read of the set, its notes from the written file only.
    auto again = readSet("StageSets/MainStageSet");
    engine::Resources::setRoots({scratch / "Resources", kResources});
    ChordPopulator().PopulateNotes(again.get());
    EXPECT_EQ(notesOf(*again), before);
    // And the written file is the packaged one, byte for byte.
    std::ifstream written(file), packaged(kResources / "PuzzleAudio" / (set->chordsFileLocation + ".json"));
    std::stringstream a, b;
    a << written.rdbuf();
    b << packaged.rdbuf();
    EXPECT_EQ(a.str(), b.str());
}

TEST_F(Chords, TheWriterNumbersEntriesAndWritesCompactJson) {
    Tessorin::StageSet set;
    auto stage = std::make_shared<Tessorin::Stage>();
    auto level = std::make_shared<Tessorin::Level>();
    for (const char* n : {"C4", "E4", "G4"}) {
        auto piece = std::make_shared<Tessorin::Piece>();
        piece->note = Note(n, false);
        level->pieces.Add(piece);
    }
    level->menuNotes[0] = Note("E4", false);
    // Slot 1 is left unset between 0 and 2. The expected menuNotes hold just E4 and G4, so an
    // unset slot leaves no empty entry.
    level->menuNotes[2] = Note("G4", false);
    stage->levels.Add(level);
    set.stages.Add(stage);
    EXPECT_EQ(Saving::StagesToChordJson(set).dump(),
              R"({"stages":[{"stage":"1","levels":[{"level":"1","chord":["C4","E4","G4"],"menuNotes":["E4","G4"]}]}]})");
}
