/*
 * Feeds the stage set parser a small folder of documents and checks both the objects it returns
 * and the lines it logs. The fixture class makes that folder the resource root before each test,
 * so the puzzle names in a stage set lead to files there. Entries that can't be read are dropped
 * with a log line while the rest of the set survives. The expected names, numbers and ids mirror
 * the fixture files, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "puzzle/Loading.h"
#include "puzzle/StageSetParser.h"

using engine::Json;
using namespace Tessorin;

namespace {

const std::string kFixtures = std::string(TESS_SOURCE_DIR) + "/tests/puzzle/fixtures";

// A file that can't be opened gives empty text and no error, which is why SetUp checks for the
// stage set first.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StageSetReader : public ::testing::Test {
protected:
    // A missing fixture fails the test naming it, before anything reads through a null stage.
    void SetUp() override {
        // exists() accepts a folder as well as a file, so one loop covers both. A fatal failure in
        // SetUp keeps the test body from running.
        for (const char* file : {"stageset.json", "Puzzles"})
            ASSERT_TRUE(std::filesystem::exists(kFixtures + "/" + file)) << "missing fixture " << kFixtures << "/" << file;
        engine::Resources::setRoots({kFixtures});
    }
};

TEST_F(StageSetReader, ReadsWhatReadsAndSkipsTheRest) {
    engine::log::Capture log;
    StageSetParser parser;
    int finished = 0;
    auto c = parser.OnFinished.subscribe([&] { ++finished; });
    auto set = parser.StageSetFromText(fileText(kFixtures + "/stageset.json"));
    // Fires once for the whole set, before the call returns, even though several entries fail.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(set->name, "Test set");
    EXPECT_EQ(set->chordsFileLocation, "chords_test");
    EXPECT_TRUE(set->showDifficulty);
    EXPECT_EQ(set->puzzleSong, "");  // the clip is not packaged
    EXPECT_EQ(set->puzzleSongTimeStamps, (std::vector<float>{1.5f, 3.0f}));
    ASSERT_EQ(set->stages.Count(), 3);

    auto intro = set->stages.Get(0);
    EXPECT_EQ(intro->index, 0);
    ASSERT_EQ(intro->levels.Count(), 4);
    struct Expected {
        const char* name;
        int index;
    };
    int i = 0;
    // An index is the entry's place in the document, not in the list of kept levels. Dropped
    // entries leave gaps: 1, 3, 5 and 6 are absent here, so the level at position 3 has index 7.
    for (Expected e : {Expected{"Corner", 0}, Expected{"Old", 2}, Expected{"Draft", 4}, Expected{"No id", 7}}) {
        auto level = intro->levels.Get(i++);
        EXPECT_EQ(level->levelName, e.name);
        EXPECT_EQ(level->index, e.index) << e.name;
        EXPECT_EQ(level->category, Category::main);
        EXPECT_EQ(level->progress(), Progress::Locked);
    }
    EXPECT_EQ(intro->levels.Get(0)->id, "FIRST");
    EXPECT_EQ(intro->levels.Get(2)->id, "DRAFT");  // found in the work-in-progress folder
    EXPECT_EQ(intro->levels.Get(3)->id.size(), 16u);  // no id in the file: a random one
    std::shared_ptr<Level> second;
    // Takes a position, not an index: no level here has index 1, and position 1 holds "Old", whose
    // index is 2.
    ASSERT_TRUE(intro->TryGetLevel(1, second));
    EXPECT_EQ(second->id, "SECOND");

    EXPECT_TRUE(log.contains(engine::log::Level::Error, "Couldn't Load because file doesn't exist: missing"));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[StageSetParser] Failed to parse level at location missing"));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[StageSetParser] Failed to parse level at location broken"));
    EXPECT_TRUE(log.contains("id FIRST is already in stage Intro"));
    EXPECT_TRUE(log.contains("level entry 5 of stage Intro"));
    EXPECT_TRUE(log.contains("stage 2: not an object"));

    auto empty = set->stages.Get(1);
    EXPECT_EQ(empty->minPuzzlesToUnlock, 3);
    EXPECT_EQ(empty->localisationTag, "stage_empty");
    // A stage without levels counts as completed.
    EXPECT_TRUE(empty->AllLevelsCompleted());

    auto again = set->stages.Get(2);
    // Entry 2 is not an object and is dropped, so the stage at position 2 keeps index 3.
    EXPECT_EQ(again->index, 3);
    EXPECT_EQ(again->minPuzzlesToUnlock, 0);  // "many" is skipped
    ASSERT_EQ(again->levels.Count(), 2);
    EXPECT_EQ(again->levels.Get(0)->levelName, "Packaged");  // Puzzles/ before Puzzles/wip/
    EXPECT_NE(again->levels.Get(1), intro->levels.Get(0));   // the same puzzle twice: two levels
    // Ids must differ within one stage; Intro already holds FIRST and this stage may hold it too.
    EXPECT_EQ(again->levels.Get(1)->id, "FIRST");

    set->MarkCalculatedDataDirty();
    // 4 levels in Intro, none in the second stage and 2 in the third.
    EXPECT_EQ(set->NumberOfLevels(), 6);
}

TEST_F(StageSetReader, MalformedDocumentsGiveEmptySets) {
    engine::log::Capture log;
    StageSetParser parser;
    // Cut-off text, a root that isn't an object, and stages of the wrong type.
    for (const char* text : {"{\"stages\": [", "[1, 2]", "{\"stages\": 5}"}) {
        auto set = parser.StageSetFromText(text);
        ASSERT_NE(set, nullptr) << text;
        EXPECT_EQ(set->stages.Count(), 0) << text;
    }
    auto noMeta = parser.StageSetFromJson(Json::parse(R"({"stages": []})"));
    EXPECT_EQ(noMeta->name, "");
    EXPECT_TRUE(noMeta->puzzleSongTimeStamps.empty());
}

TEST_F(StageSetReader, LevelFromPuzzleName) {
    engine::log::Capture log;
    StageSetParser parser;
    std::shared_ptr<Level> level;
    EXPECT_TRUE(parser.LevelFromPuzzleName("draft", level));
    EXPECT_EQ(level->levelName, "Draft");
    EXPECT_FALSE(parser.LevelFromPuzzleName("missing", level));
    EXPECT_TRUE(log.contains("[StageSetParser] LevelFromJson Parse failed: empty json file"));
    // SetUp has made sure stageset.json exists, so a missing file is not the reason for this
    // refusal.
    EXPECT_FALSE(parser.LevelFromPuzzleName("../stageset", level));  // never outside the packaged folders
}

TEST_F(StageSetReader, ReadMeshWriteGivesTheSameDocument) {
    engine::log::Capture log;
    Json original = Json::parse(fileText(kFixtures + "/Puzzles/first.json"));
    StageSetParser parser;
    std::shared_ptr<Level> level;
    ASSERT_TRUE(parser.LevelFromJson(original, level));
    // The read built the meshes: bevelled and material pieces get all three, the plain one
    // its miniature only.
    EXPECT_EQ(level->pieces.Get(0)->lod0.verts.size(), 1500u);
    EXPECT_TRUE(level->pieces.Get(0)->bevelled);
    EXPECT_FALSE(level->pieces.Get(1)->bevelled);
    // lod2 is the miniature, the one mesh a plain piece gets.
    EXPECT_TRUE(level->pieces.Get(2)->lod0.verts.empty());
    EXPECT_EQ(level->pieces.Get(2)->lod2.verts.size(), 1500u);
    Json written = level->ToJSON();
    EXPECT_EQ(written, original);
    // Compares the text as well, so a difference that equality of values lets through still fails.
    EXPECT_EQ(written.dump(), original.dump());
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
}

}  // namespace
