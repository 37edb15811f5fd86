// Campaign, custom and playtest progress and the player variables across a restart:
// what a load applies, what it skips, when nothing is written, and that an unreadable
// file survives the first write of the run.
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTestWorld.h"
#include "core/save/BinarySaver.h"
#include "core/save/PlayerVariableSaver.h"
#include "core/save/SaveRecordCodec.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// The progress is plain text rather than the enum, so tests can write names the loader does not
// know, such as "Done". The name follows from the id: "S0L0" gives "Level S0L0". The last two
// values are the time spent and the completion time, in that order.
LevelProgress Record(const std::string& id, const char* progress, float spent = 0, float time = 0) {
    return {id, "Level " + id, progress, spent, time};
}

TEST(MainProgressSaver, FreshStartUnlocksTheFirstPuzzlesAndWritesThemBack) {
    SaveTestWorld world;
    world.state.volumeTwo = SaveTestWorld::MakeSet("v", 2, 2);
    int loaded = 0;
    // The event is reached through the class, not through an object of this test. The handler
    // refers to a local counter, so it is disconnected by hand before that counter goes out of
    // scope.
    auto c = MainProgressSaver::OnProgressLoaded().subscribe([&] { ++loaded; });
    // Having no file counts as a good load, but the loaded event stays silent because nothing was
    // read.
    EXPECT_TRUE(MainProgressSaver::LoadMainProgressIfExists());
    c.disconnect();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(world.Stage(0)->progress(), Progress::Unlocked);
    EXPECT_EQ(world.Level("S0L0")->progress(), Progress::Unlocked);
    EXPECT_EQ(world.Level("S0L1")->progress(), Progress::Locked);
    std::shared_ptr<Tessorin::Level> v;
    ASSERT_TRUE(world.state.volumeTwo->TryGetLevel("vS0L1", v));
    // Volume two opens more than the main set does: its second level is unlocked, while S0L1 above
    // stays locked.
    EXPECT_EQ(v->progress(), Progress::Unlocked);

    world.Level("S0L0")->setProgress(Progress::Completed);
    world.Level("S0L0")->timeSpent = 12.5f;
    world.Level("S0L0")->completionTime = 40.0f;
    MainProgressSaver::SaveProgress();
    // Reading the file back checks what reached the disk, not what is still in memory.
    auto data = BinarySaver::Load<ProgressData>(MainProgressSaver::GetPath());
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->version, "2.0.1");
    ASSERT_EQ(data->stages.size(), 2u);
    EXPECT_EQ(data->stages[0].id, "stage0");
    EXPECT_EQ(data->stages[0].levels[0], Record("S0L0", "Completed", 12.5f, 40.0f));
    // The second volume is optional in the record; it is present here because the state was given
    // one before the load.
    ASSERT_TRUE(data->volumeTwo.has_value());
    EXPECT_EQ(data->volumeTwo->size(), 2u);
}

TEST(MainProgressSaver, ProgressSurvivesARestart) {
    // The bytes are carried over by hand because the second world starts with an empty save
    // folder.
    std::vector<std::uint8_t> bytes;
    {
        SaveTestWorld first;
        MainProgressSaver::LoadMainProgressIfExists();
        first.Level("S0L0")->setProgress(Progress::Completed);
        first.Level("S0L1")->setProgress(Progress::InProgress);
        first.Level("S0L1")->timeSpent = 3.0f;
        MainProgressSaver::SaveProgress();
        // The first world ends with this block, so the progress checked below can only have come
        // from these bytes, not from levels still in memory.
        bytes = SaveTestWorld::Bytes(MainProgressSaver::GetPath());
    }
    SaveTestWorld second;
    // Without this check, a file left behind by the first world could make the test pass for the
    // wrong reason.
    ASSERT_FALSE(MainProgressSaver::HasMainProgress());
    SaveTestWorld::Write(MainProgressSaver::GetPath(), bytes);
    EXPECT_TRUE(MainProgressSaver::LoadMainProgressIfExists());
    EXPECT_EQ(second.Level("S0L0")->progress(), Progress::Completed);
    EXPECT_EQ(second.Level("S0L1")->progress(), Progress::InProgress);
    EXPECT_EQ(second.Level("S0L1")->timeSpent, 3.0f);
}

TEST(MainProgressSaver, AppliesStagesByPositionAndLevelsById) {
    SaveTestWorld world(2, 2);
    // The version "1" differs from the "2.0.1" that a save writes, and the load accepts it all the
    // same.
    ProgressData data{"1", {}, {}};
    data.stages.push_back({"stage0", "Completed", {Record("S1L0", "Completed", 5, 6)}});  // moved to another stage
    // The stage is matched by its position, so the unknown id "renamed" still sets stage 1. Its
    // levels are looked up by id over the whole set: S0L1 is found in stage 0, and "gone" is
    // skipped without failing the load.
    data.stages.push_back({"renamed", "Unlocked", {Record("S0L1", "Completed"), Record("gone", "Completed")}});
    data.stages.push_back({"extra", "Completed", {Record("S0L0", "Locked")}});  // no such stage: skipped whole
    BinarySaver::Save(data, MainProgressSaver::GetPath());
    EXPECT_TRUE(MainProgressSaver::LoadMainProgressIfExists());
    EXPECT_EQ(world.Stage(0)->progress(), Progress::Completed);
    EXPECT_EQ(world.Stage(1)->progress(), Progress::Unlocked);
    EXPECT_EQ(world.Level("S1L0")->progress(), Progress::Completed);  // in a stage the record did not name
    EXPECT_EQ(world.Level("S1L0")->timeSpent, 5.0f);
    EXPECT_EQ(world.Level("S0L1")->progress(), Progress::Completed);
    EXPECT_EQ(world.Level("S0L0")->progress(), Progress::Unlocked);  // from UnlockFirst, not the skipped record
}

TEST(MainProgressSaver, UnknownProgressNameStopsTheLoadWhereItIs) {
    SaveTestWorld world(2, 2);
    ProgressData data{"1", {}, {}};
    // "Done" is no known progress name. Records are applied in order and nothing is rolled back,
    // so S0L0 before it keeps Completed, while the second stage is never reached and stays Locked.
    data.stages.push_back({"a", "Completed", {Record("S0L0", "Completed"), Record("S0L1", "Done")}});
    data.stages.push_back({"b", "Completed", {Record("S1L0", "Completed")}});
    BinarySaver::Save(data, MainProgressSaver::GetPath());
    engine::log::Capture log;
    int loaded = 0;
    auto c = MainProgressSaver::OnProgressLoaded().subscribe([&] { ++loaded; });
    EXPECT_FALSE(MainProgressSaver::LoadMainProgressIfExists());
    c.disconnect();
    // The loaded event is raised even though the load returns false, so a handler cannot take it
    // as a sign that every record was applied.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "Error parsing main progress - file likely corrupted"));
    EXPECT_EQ(world.Level("S0L0")->progress(), Progress::Completed);
    EXPECT_EQ(world.Stage(1)->progress(), Progress::Locked);
}

TEST(MainProgressSaver, NewLevelsInUnlockedStagesOpenOnlyAfterASolvedRun) {
    for (bool firstSolved : {false, true}) {
        SaveTestWorld world(1, 3);
        // The file knows only S0L0, so S0L2 counts as a new level in an unlocked stage. It opens
        // when S0L0 is Completed and stays Locked when S0L0 is merely Unlocked.
        ProgressData data{"1", {{"stage0", "Unlocked", {Record("S0L0", firstSolved ? "Completed" : "Unlocked")}}}, {}};
        BinarySaver::Save(data, MainProgressSaver::GetPath());
        EXPECT_TRUE(MainProgressSaver::LoadMainProgressIfExists());
        EXPECT_EQ(world.Level("S0L2")->progress(), firstSolved ? Progress::Unlocked : Progress::Locked) << firstSolved;
    }
}

TEST(MainProgressSaver, UnreadableFileIsKeptBeforeTheStartUpWritesBack) {
    SaveTestWorld world;
    const std::string path = MainProgressSaver::GetPath();
    // These bytes cannot be read as a progress record, so the load fails before any level is
    // touched.
    const std::vector<std::uint8_t> damaged(300, 0);
    SaveTestWorld::Write(path, damaged);
    engine::log::Capture log;
    EXPECT_FALSE(MainProgressSaver::LoadMainProgressIfExists());
    MainProgressSaver::SaveProgress();  // the start-up writes the progress in memory back at once
    // The normal path now holds a readable save, while the damaged bytes sit next to it unchanged.
    // The copy must therefore be made before the write, since afterwards the old content is gone.
    EXPECT_TRUE(BinarySaver::Load<ProgressData>(path).has_value());
    EXPECT_EQ(SaveTestWorld::Bytes(path + ".corrupt"), damaged);
}

TEST(MainProgressSaver, FileNamingAnUnknownProgressIsKeptBeforeTheStartUpWritesBack) {
    SaveTestWorld world(2, 2);
    const std::string path = MainProgressSaver::GetPath();
    ProgressData data{"1", {}, {}};
    // This file decodes without trouble and fails only at the name "Done". It has to be set aside
    // just like an unreadable one, or the write-back would replace it with partly loaded progress.
    data.stages.push_back({"a", "Completed", {Record("S0L0", "Done")}});
    data.stages.push_back({"b", "Completed", {Record("S1L0", "Completed")}});
    BinarySaver::Save(data, path);
    // The bytes are taken before the load so that the kept copy can be compared with the original,
    // not with what a later save wrote.
    const auto before = SaveTestWorld::Bytes(path);
    EXPECT_FALSE(MainProgressSaver::LoadMainProgressIfExists());
    MainProgressSaver::SaveProgress();  // what the start-up does next
    EXPECT_EQ(SaveTestWorld::Bytes(path + ".corrupt"), before);
}

TEST(MainProgressSaver, BatteryGuard) {
    struct Case {
        float level;
        bool writes;
    };
    // The limit is exclusive: 0.019 blocks the write, while exactly 0.02 lets it through. A
    // negative level does not count as low, so saving goes on.
    for (Case c : {Case{0.019f, false}, Case{0.02f, true}, Case{0.8f, true}, Case{-1.0f, true}}) {
        // A new world for each case means that a file found below was written by that case alone.
        SaveTestWorld world;
        engine::Device::setBatteryLevel(c.level);
        engine::log::Capture log;
        MainProgressSaver::SaveProgress();
        CustomPuzzleProgressSaver::SaveProgress();
        EXPECT_EQ(MainProgressSaver::HasMainProgress(), c.writes) << c.level;
        EXPECT_EQ(CustomPuzzleProgressSaver::HasProgress(), c.writes) << c.level;
        EXPECT_EQ(log.contains("[MainProgressSaver] Not saving progress because battery level is low"), !c.writes);
        EXPECT_EQ(log.contains("[CustomPuzzleProgressSaver] Not saving progress because battery level is low"), !c.writes);
    }
}

TEST(MainProgressSaver, ASaveSkippedOnALowBatterySaysSoAndTheNextSaveThatPassesWritesIt) {
    SaveTestWorld world(2, 2);
    engine::Device::setBatteryLevel(0.01f);
    engine::log::Capture log;
    // Both savers return false and remember the skipped write, each with a flag of its own. The
    // caller learns that the data is only in memory, and no file appears.
    EXPECT_FALSE(MainProgressSaver::SaveProgress());
    EXPECT_FALSE(CustomPuzzleProgressSaver::SaveProgress());
    EXPECT_TRUE(MainProgressSaver::HasUnsavedProgress());
    EXPECT_TRUE(CustomPuzzleProgressSaver::HasUnsavedProgress());
    EXPECT_TRUE(log.contains("[MainProgressSaver] Not saving progress because battery level is low; it is kept in memory"));
    EXPECT_FALSE(MainProgressSaver::HasMainProgress());
    engine::Device::setBatteryLevel(0.5f);
    // The same call made with enough charge writes the kept progress and clears the flag. Nothing
    // in between retries on its own here; the test makes the second call itself.
    EXPECT_TRUE(MainProgressSaver::SaveProgress());
    EXPECT_TRUE(CustomPuzzleProgressSaver::SaveProgress());
    EXPECT_FALSE(MainProgressSaver::HasUnsavedProgress());
    EXPECT_FALSE(CustomPuzzleProgressSaver::HasUnsavedProgress());
    EXPECT_TRUE(MainProgressSaver::HasMainProgress());
    // This message marks a save that makes up for a skipped one.
    EXPECT_TRUE(log.contains("[MainProgressSaver] Wrote the progress kept in memory"));
    EXPECT_TRUE(log.contains("[CustomPuzzleProgressSaver] Wrote the progress kept in memory"));
}

TEST(MainProgressSaver, MigratesTheOldLayoutOnce) {
    SaveTestWorld world;
    std::string oldPath = world.paths.GetMainFilePathOld(0);
    ProgressData old{"0.9", {{"stage0", "Completed", {}}}, {}};
    BinarySaver::Save(old, oldPath);
    // Removing the new save folder makes the migration work without a folder to move the file
    // into. The old file survives this, because its path lies outside that folder.
    fs::remove_all(world.paths.savePath());
    engine::log::Capture log;
    MainProgressSaver::MigrateOldSaveIfExists();
    EXPECT_TRUE(log.contains("[MainProgressSaver] Moving save file from " + oldPath + ", to " + MainProgressSaver::GetPath()));
    // The file is moved, not copied, so a second run finds no old file to migrate.
    EXPECT_FALSE(fs::exists(oldPath));
    EXPECT_EQ(BinarySaver::Load<ProgressData>(MainProgressSaver::GetPath()), old);

    BinarySaver::Save(ProgressData{"0.8", {}, {}}, oldPath);  // a new file is never replaced by an old one
    MainProgressSaver::MigrateOldSaveIfExists();
    EXPECT_TRUE(fs::exists(oldPath));
    // With a file at both places, neither is touched: the old one stays where it is and the new
    // one keeps version "0.9".
    EXPECT_EQ(BinarySaver::Load<ProgressData>(MainProgressSaver::GetPath()), old);
}

// The per-level file lives in the persistent data folder, never in the folder the game
// was started from: clearing progress must not delete a stranger's file there.
TEST(MainProgressSaver, PerLevelFile) {
    SaveTestWorld world;
    const fs::path cwd = fs::current_path();
    const fs::path elsewhere = world.folder.path() / "started-here";
    fs::create_directories(elsewhere);
    // The working directory now differs from the data folder, so a path built without the folder
    // would land here and be noticed.
    fs::current_path(elsewhere);
    auto level = world.Level("S0L0");
    EXPECT_EQ(MainProgressSaver::GetLevelSaveFileName(*level), "0_oculus_20230405_S0L0");
    EXPECT_EQ(MainProgressSaver::GetLevelSaveFilePath(*level), (world.folder.path() / "0_oculus_20230405_S0L0").string());
    // This decoy has the same name as the level's real file but lies in the working directory. It
    // must not be read as progress, nor be deleted by the clear below.
    SaveTestWorld::Write((elsewhere / "0_oculus_20230405_S0L0").string(), {1, 2, 3});
    EXPECT_FALSE(MainProgressSaver::HasLevelProgress(*level));
    // With no file of its own the level is reported as Unlocked; a missing file is not an error.
    EXPECT_EQ(MainProgressSaver::LoadLevelProgress(*level), Progress::Unlocked);
    level->setProgress(Progress::Completed);
    MainProgressSaver::SaveLevelProgress(*level);
    EXPECT_TRUE(fs::exists(world.folder.path() / "0_oculus_20230405_S0L0"));
    EXPECT_TRUE(MainProgressSaver::HasLevelProgress(*level));
    EXPECT_EQ(MainProgressSaver::LoadLevelProgress(*level), Progress::Completed);
    MainProgressSaver::ClearLevelProgress(*level);
    EXPECT_FALSE(MainProgressSaver::HasLevelProgress(*level));
    EXPECT_EQ(SaveTestWorld::Bytes((elsewhere / "0_oculus_20230405_S0L0").string()), (std::vector<std::uint8_t>{1, 2, 3}));
    // The working directory belongs to the whole process, so leaving it changed would affect the
    // tests that run afterwards.
    fs::current_path(cwd);
}

TEST(CustomPuzzleProgressSaver, MatchesCustomByIdAndNameAndPlaytestById) {
    SaveTestWorld world;
    auto mine = SaveTestWorld::MakeLevel("C1", "Mine");
    auto other = SaveTestWorld::MakeLevel("C2", "Other");
    auto shared = SaveTestWorld::MakeLevel("P1", "Shared");
    // This level shares the id P1 with a custom level but has another name, which lets the test
    // tell the two matching rules apart.
    auto playtest = SaveTestWorld::MakeLevel("P1", "Playtest");
    world.state.customLevels.AddLevels({mine, other, shared});
    world.state.playtestLevels.AddLevels({playtest});

    // No file yet: one is written from memory and the load counts as good.
    EXPECT_TRUE(CustomPuzzleProgressSaver::LoadAndSetProgress());
    auto written = BinarySaver::Load<CustomLevelProgress>(CustomPuzzleProgressSaver::GetPath());
    ASSERT_TRUE(written.has_value());
    // Three custom levels and one playtest level go into the same file, with the playtest level
    // last.
    EXPECT_EQ(written->levels.size(), 4u);
    EXPECT_EQ(written->levels.back().name, "Playtest");

    CustomLevelProgress file{{{"C1", "Other", "Completed", 0, 0},   // id of one, name of another: no custom match
                              {"P1", "Shared", "Completed", 0, 0},  // custom and playtest both take it
                              {"C2", "Other", "InProgress", 0, 0}}};
    BinarySaver::Save(file, CustomPuzzleProgressSaver::GetPath());
    EXPECT_TRUE(CustomPuzzleProgressSaver::LoadAndSetProgress());
    // The record C1/"Other" shares its id with this level and its name with C2, but a custom level
    // needs both to match. So this one stays Locked, and C2 takes InProgress from its own record.
    EXPECT_EQ(mine->progress(), Progress::Locked);
    EXPECT_EQ(other->progress(), Progress::InProgress);
    EXPECT_EQ(shared->progress(), Progress::Completed);
    // A playtest level is matched by id alone, so the record named "Shared" also completes the one
    // named "Playtest".
    EXPECT_EQ(playtest->progress(), Progress::Completed);
    LevelProgress found;
    // This lookup reads a record by its id, without needing a name.
    EXPECT_TRUE(CustomPuzzleProgressSaver::TryLoadProgress("P1", found));
    EXPECT_EQ(found.progress, "Completed");
    EXPECT_FALSE(CustomPuzzleProgressSaver::HasProgress("nope"));
}

TEST(CustomPuzzleProgressSaver, UnreadableOrUnknownProgressIsNotWrittenOver) {
    SaveTestWorld world;
    world.state.customLevels.AddLevel(SaveTestWorld::MakeLevel("C1", "Mine"));
    const std::string path = CustomPuzzleProgressSaver::GetPath();
    // "Solved" is not a known progress name, so the file can be decoded but not applied.
    BinarySaver::Save(CustomLevelProgress{{{"C1", "Mine", "Solved", 0, 0}}}, path);
    auto before = SaveTestWorld::Bytes(path);
    // A file that cannot be applied is a failure and stays as it was. This differs from a missing
    // file, for which the load writes one from memory and returns true.
    EXPECT_FALSE(CustomPuzzleProgressSaver::LoadAndSetProgress());
    EXPECT_EQ(SaveTestWorld::Bytes(path), before);
    // Kept aside too, since the start-up's write-back goes over it.
    EXPECT_EQ(SaveTestWorld::Bytes(path + ".corrupt"), before);
    // The first copy is removed so that the one checked below must come from the second load.
    fs::remove(path + ".corrupt");

    // These three bytes cannot even be decoded, which covers the other way a load can fail. The
    // copy has to be made here as well.
    SaveTestWorld::Write(path, {0, 1, 2});
    engine::log::Capture log;
    EXPECT_FALSE(CustomPuzzleProgressSaver::LoadAndSetProgress());
    EXPECT_EQ(SaveTestWorld::Bytes(path + ".corrupt"), (std::vector<std::uint8_t>{0, 1, 2}));
}

TEST(PlayerVariableSaver, LoadsOnceAndWritesEveryChange) {
    SaveTestWorld world;
    PathCreator& paths = world.paths;
    std::string path = paths.GetSavePath("0_oculus_playerVariables");
    // The file must exist before the saver is built, because the constructor already loads it.
    BinarySaver::Save(std::string(R"({"playedPuzzleSong":"True","sharedPuzzleIds":["A","B"]})"), path);
    PlayerVariableSaver saver(world.state);
    EXPECT_EQ(saver.GetFilePath(), path);
    EXPECT_TRUE(world.state.playerVariables.playedPuzzleSong());
    EXPECT_EQ(world.state.playerVariables.sharedPuzzleIds, (std::vector<std::string>{"A", "B"}));

    // No save is called here: the change event of the variables makes the saver write the file at
    // once.
    world.state.playerVariables.AddSharedPuzzleId("C");
    EXPECT_EQ(BinarySaver::Load<std::string>(path),
              std::string(R"({"playedPuzzleSong":"True","sharedPuzzleIds":["A","B","C"]})"));
    // Clear deletes the file itself rather than writing an empty record.
    saver.Clear();
    EXPECT_FALSE(BinarySaver::SaveExists(path));
}

TEST(PlayerVariableSaver, ReadsTheReferenceFileAndSurvivesABadOne) {
    SaveTestWorld world;
    std::string path = world.paths.GetSavePath("0_oculus_playerVariables");
    const std::string fixture = std::string(TESS_SOURCE_DIR) + "/tests/core_save/fixtures/player_variables.save";
    // A missing fixture stops the test here with its path, instead of failing later in the copy
    // with a less helpful error.
    ASSERT_TRUE(fs::is_regular_file(fixture)) << "missing fixture " << fixture;
    fs::copy_file(fixture, path);
    {
        // The block ends this saver before the next one is built, so two savers are not attached
        // to the same state at once.
        PlayerVariableSaver saver(world.state);
        EXPECT_FALSE(world.state.playerVariables.playedPuzzleSong());
    }
    // "maybe" is not a valid flag, so parsing the text fails although the file itself can be read.
    BinarySaver::Save(std::string(R"({"playedPuzzleSong":"maybe"})"), path);
    engine::log::Capture log;
    // The constructor has to absorb the failure: it logs an error and sets the file aside, and no
    // exception reaches the caller.
    PlayerVariableSaver saver(world.state);
    EXPECT_TRUE(log.contains(engine::log::Level::Error,
                             "[PlayerVariableSaver] Error loading playervariables. File possibly corrupted"));
    EXPECT_TRUE(fs::exists(path + ".corrupt"));
}

}  // namespace

namespace {

TEST(PlayerVariableSaver, FollowsTheCurrentSlot) {
    SaveTestWorld world;
    std::string slot0 = world.paths.GetSavePath("0_oculus_playerVariables");
    std::string slot1 = world.paths.GetSavePath("1_oculus_playerVariables");
    BinarySaver::Save(std::string(R"({"playedPuzzleSong":"True","sharedPuzzleIds":["A"]})"), slot0);
    auto slot0Bytes = SaveTestWorld::Bytes(slot0);
    PlayerVariableSaver saver(world.state);
    // Loading changes the variables, and a change normally causes a write. The saver has to tell
    // its own loading apart from a change made in play, or each start would rewrite the file.
    EXPECT_EQ(SaveTestWorld::Bytes(slot0), slot0Bytes) << "loading writes nothing";

    // Slot 1 has no file yet, so the variables must go back to their defaults. Otherwise the flag
    // and the id of slot 0 would leak into the new slot.
    world.state.saveFileModel.setProfileIndex(1);
    EXPECT_FALSE(world.state.playerVariables.playedPuzzleSong());
    EXPECT_TRUE(world.state.playerVariables.sharedPuzzleIds.empty());
    // The write goes to the slot that is current now: slot 1 gets "B" alone, and the bytes of slot
    // 0 stay the same.
    world.state.playerVariables.AddSharedPuzzleId("B");
    EXPECT_EQ(BinarySaver::Load<std::string>(slot1), std::string(R"({"playedPuzzleSong":"False","sharedPuzzleIds":["B"]})"));
    EXPECT_EQ(SaveTestWorld::Bytes(slot0), slot0Bytes);

    world.state.saveFileModel.setProfileIndex(0);
    EXPECT_TRUE(world.state.playerVariables.playedPuzzleSong());
    // Reading a record appends ids to those already held, so the list has to be emptied on a slot
    // change. Without that, returning to slot 0 would leave B and A instead of A alone.
    EXPECT_EQ(world.state.playerVariables.sharedPuzzleIds, (std::vector<std::string>{"A"}));
}

}  // namespace
