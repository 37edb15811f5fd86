// Save folders, file names and the binary saver: names per slot, platform and build;
// missing, damaged and foreign files give nothing and are kept aside; a write never
// destroys the previous good file, not even when the process dies in the middle.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestWorld.h"
#include "core/save/BinarySaver.h"
#include "core/save/CloudSaveService.h"
#include "core/save/SaveRecordCodec.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Prefs.h"
#include "platform/sim/SimulatedPlatform.h"

namespace fs = std::filesystem;

namespace {

// A name is made of slot, platform body and a suffix. The calls without a slot use the profile
// index of the model, the others the slot they are given.
TEST(PathCreator, NamesFilesPerSlotPlatformAndBuild) {
    SaveTestWorld world;
    const std::string cloud = world.folder.path().string() + "/cloud/data";
    const std::string persistent = world.folder.path().string();

    world.dataSet.buildType = BuildType::testing;
    world.state.saveFileModel.setProfileIndex(1);
    // The main file carries the build's suffix, the custom and pack files do not: custom progress
    // of one slot is therefore shared between builds.
    EXPECT_EQ(world.paths.GetMainFilepath(), cloud + "/1_oculus_testing.save");
    EXPECT_EQ(world.paths.GetCustomFilepath(), cloud + "/1_oculus_custom.save");
    EXPECT_EQ(world.paths.GetPuzzlePackFilepath("Pack"), cloud + "/1_oculus_Pack.save");

    struct Build {
        BuildType type;
        const char* suffix;
    };
    // earlyAccess and full have the same suffix and so read the same main file. Changing either
    // entry would cut players off from their saves.
    for (Build b : {Build{BuildType::full, "_full"}, Build{BuildType::earlyAccess, "_full"},
                    Build{BuildType::demo, "_demo"}, Build{BuildType::testing, "_testing"}}) {
        world.dataSet.buildType = b.type;
        EXPECT_EQ(world.paths.GetMainFilepath(0), cloud + "/0_oculus" + b.suffix + ".save");
        EXPECT_EQ(world.paths.GetCustomFilepath(0), cloud + "/0_oculus_custom.save");
    }
    // A value outside the enum falls back to the demo name, so it cannot touch a full game's file.
    EXPECT_EQ(PathCreator::GetFileSuffix(static_cast<BuildType>(9)), "_demo");

    struct Body {
        Platform platform;
        const char* body;
    };
    // quest, rift and sideQuest share one body; a slot has the same file name on all three.
    for (Body b : {Body{Platform::quest, "oculus"}, Body{Platform::rift, "oculus"}, Body{Platform::sideQuest, "oculus"},
                   Body{Platform::steam, "steam"}, Body{Platform::pico, "pico"}, Body{Platform::itch, "itch"}})
        EXPECT_EQ(PathCreator::GetFileBody(b.platform), b.body);

    EXPECT_EQ(world.paths.GetSavePath(""), cloud + "/");
    world.dataSet.buildType = BuildType::full;
    world.state.saveFileModel.setProfileIndex(2);
    // The old names lie in the persistent folder, not the cloud folder, and say quest. With
    // profile index 2, argument 0 gives file 2 while argument 1 gives file 1, so 0 does not name
    // slot 0 here.
    EXPECT_EQ(world.paths.GetMainFilePathOld(0), persistent + "/2_quest_full.save");
    EXPECT_EQ(world.paths.GetMainFilePathOld(1), persistent + "/1_quest_full.save");
    EXPECT_EQ(PathCreator::GetCustomPuzzlePath(), persistent + "/CustomPuzzles/");
    // Nothing in the test makes this folder; asking for the path is expected to leave it in place.
    EXPECT_TRUE(fs::is_directory(persistent + "/CustomPuzzles/"));
    EXPECT_EQ(PathCreator::Get(), &world.paths);
}

TEST(BinarySaver, MissingFileGivesNothingAndOneLine) {
    SaveTestWorld world;
    engine::log::Capture log;
    std::string path = world.paths.GetMainFilepath();
    EXPECT_FALSE(BinarySaver::Load<ProgressData>(path).has_value());
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[BinarySaver] Save file not found in " + path));
    // Deleting a file that is not there is logged and otherwise harmless to the caller, which need
    // not check first.
    BinarySaver::DeleteSaveFile(path);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "Could not find savefile " + path));
}

TEST(BinarySaver, DamagedFilesGiveNothingAndAreKeptAside) {
    SaveTestWorld world;
    const std::string path = world.paths.GetMainFilepath();
    // A valid stream that the truncated case cuts down to 60 bytes; it has to stay longer than
    // that for the iterator range to be valid.
    const auto good = SaveRecordCodec::Encode(ProgressData{"1.0", {{"s", "Unlocked", {}}}, {}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases{
        {"empty", {}},
        {"all zeros", std::vector<std::uint8_t>(400, 0)},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + 60)},
        {"another root class", SaveRecordCodec::Encode(CustomLevelProgress{})},
    };
    for (const Case& c : cases) {
        // Frees the first copy name for each case. Without this the second case would be kept
        // under another name and the checks on ".corrupt" would compare with the first case's
        // bytes.
        fs::remove(path + ".corrupt");
        SaveTestWorld::Write(path, c.bytes);
        // A new capture per case, so a message from an earlier case cannot satisfy the checks.
        engine::log::Capture log;
        EXPECT_FALSE(BinarySaver::Load<ProgressData>(path).has_value()) << c.what;
        EXPECT_TRUE(log.contains(engine::log::Level::Error, "[BinarySaver] Error in deserializing file at location: " + path))
            << c.what;
        EXPECT_EQ(SaveTestWorld::Bytes(path), c.bytes) << c.what << ": the file is left as it was";
        EXPECT_EQ(SaveTestWorld::Bytes(path + ".corrupt"), c.bytes) << c.what << ": a copy is kept aside";
        EXPECT_TRUE(log.contains(engine::log::Level::Warning, "[BinarySaver] Kept unreadable file as " + path + ".corrupt"));
    }
    // A second, different damaged file does not replace the first copy.
    engine::log::Capture log;
    // ".corrupt" still holds the bytes of the last case, so this file has to take the next free
    // name.
    SaveTestWorld::Write(path, {1, 2, 3});
    EXPECT_FALSE(BinarySaver::Load<ProgressData>(path).has_value());
    EXPECT_EQ(SaveTestWorld::Bytes(path + ".corrupt2"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(BinarySaver, WritesReplaceAndRoundTrip) {
    SaveTestWorld world;
    const std::string path = world.paths.GetCustomFilepath();
    CustomLevelProgress first{{{"a", "A", "Completed", 1.5f, 2.5f}}};
    CustomLevelProgress second{{{"b", "B", "Unlocked", 0, 0}, {"c", "C", "Locked", 0, 0}}};
    EXPECT_TRUE(BinarySaver::Save(first, path));
    EXPECT_EQ(BinarySaver::Load<CustomLevelProgress>(path), first);
    EXPECT_TRUE(BinarySaver::Save(second, path));
    EXPECT_EQ(BinarySaver::Load<CustomLevelProgress>(path), second);
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(engine::atomicTempPath(path)));
    engine::log::Capture log;
    // The path says nothing of the record type: the same file now holds a single Progress, and the
    // type asked for in Load decides whether it is accepted.
    EXPECT_TRUE(BinarySaver::Save(Progress::InProgress, path));
    EXPECT_EQ(BinarySaver::Load<Progress>(path), Progress::InProgress);
    EXPECT_FALSE(BinarySaver::Load<ProgressData>(path).has_value());
}

TEST(BinarySaver, WriteIntoAMissingFolderLeavesNoFile) {
    SaveTestWorld world;
    engine::log::Capture log;
    // Save does not create missing folders; it gives up and returns false.
    std::string path = world.folder.path().string() + "/nowhere/0_oculus_full.save";
    EXPECT_FALSE(BinarySaver::Save(ProgressData{}, path));
    EXPECT_FALSE(fs::exists(path));
    // The return value is the sign of failure here: no error line is written, unlike the failed
    // write in AFailedWriteKeepsThePreviousFile.
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
    EXPECT_TRUE(log.contains("[BinarySaver] Saving to: " + path));
}

// A child process saves over and over and is killed at some point of a write; what is
// left at the path must always read as one of the records written.
TEST(BinarySaver, KillDuringSaveLeavesThePreviousProgressReadable) {
    SaveTestWorld world;
    const std::string path = world.paths.GetMainFilepath();
    // a holds 1 level and b holds 201, so the two files differ much in length, and a mixture of
    // both would match neither record.
    ProgressData a{"A", {{"s0", "Completed", {{"l0", "L0", "Completed", 1, 2}}}}, {}};
    ProgressData b = a;
    b.version = "B";
    for (int i = 0; i < 200; ++i) b.stages[0].levels.push_back({"x" + std::to_string(i), "X", "Unlocked", 0, 0});
    // There has to be a good file before the first kill, otherwise a missing file would be a
    // legitimate outcome.
    ASSERT_TRUE(BinarySaver::Save(a, path));

    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::log::Capture quiet;
            // The child never leaves this loop, so it cannot run on into the test framework's
            // code; the parent's signal ends it.
            for (;;) {
                BinarySaver::Save(b, path);
                BinarySaver::Save(a, path);
            }
        }
        // Waits 20, 27, 34, 41 and 48 ms, so that the kills fall at different points of a save.
        usleep(20000 + round * 7000);
        // SIGKILL cannot be caught, so no destructor or cleanup gets to finish the write.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone before reading, since a live child could still replace the
        // file; it also reaps the process.
        waitpid(child, &status, 0);
        engine::log::Capture log;
        auto loaded = BinarySaver::Load<ProgressData>(path);
        ASSERT_TRUE(loaded.has_value()) << "round " << round;
        // Either record is right, as the kill may come before or after the replacement. The next
        // round starts from whatever this one left on disk.
        EXPECT_TRUE(*loaded == a || *loaded == b);
    }
}

}  // namespace

namespace {

TEST(CloudSaveService, MovesTheSaveFolderToTheCloudFolderAndFinishes) {
    engine::TempPersistentData folder;
    platform::SimulatedPlatform platform;
    State state;
    PathCreator paths(state);
    EXPECT_EQ(paths.savePath(), folder.path().string());
    CloudSaveService cloud(state);
    // The constructor has done all the work: no stepping or waiting comes between it and this
    // check.
    EXPECT_TRUE(cloud.HasFinishedLoading());
    EXPECT_EQ(paths.savePath(), folder.path().string() + "/cloud/data");
    EXPECT_TRUE(fs::is_directory(paths.savePath()));
    // The PathCreator was made before the move and still gives the new folder, so paths have to be
    // asked for after loading and not kept from before.
    EXPECT_EQ(paths.GetMainFilepath(), folder.path().string() + "/cloud/data/0_oculus_full.save");
}

// Progress written where it was not read looks lost to the player.
TEST(CloudSaveService, ThePlatformSdkFailingToStartStillUsesTheCloudFolder) {
    engine::TempPersistentData folder;
    platform::SimulatedPlatform platform;
    // Has to be set before the CloudSaveService is built, because the platform is started during
    // its construction.
    platform.store().script().initializationThrows = true;
    State state;
    PathCreator paths(state);
    engine::log::Capture log;
    CloudSaveService cloud(state);
    EXPECT_TRUE(cloud.HasFinishedLoading());
    EXPECT_EQ(paths.savePath(), folder.path().string() + "/cloud/data");
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Setup] The platform SDK did not start"));
}

TEST(CloudSaveService, AFailedSwitchKeepsTheDefaultFolder) {
    engine::TempPersistentData folder;
    platform::SimulatedPlatform platform;
    State state;
    PathCreator paths(state);
    SaveTestWorld::Write(folder.path().string() + "/cloud", {1});  // a file where the folder should be
    engine::log::Capture log;
    CloudSaveService cloud(state);
    // A failed switch counts as finished too, so whoever waits for loading is not held up for
    // good.
    EXPECT_TRUE(cloud.HasFinishedLoading());
    EXPECT_EQ(paths.savePath(), folder.path().string());
    EXPECT_TRUE(log.contains(engine::log::Level::Error,
                             "[Setup] Unknown error occured when calling CloudStorage2.GetUserDirectoryPath"));
}

}  // namespace

namespace {

TEST(BinarySaver, AFailedWriteKeepsThePreviousFile) {
    SaveTestWorld world;
    const std::string path = world.paths.GetMainFilepath();
    ProgressData good{"good", {{"s", "Completed", {}}}, {}};
    ASSERT_TRUE(BinarySaver::Save(good, path));
    // A directory with the temporary file's name keeps that file from being opened for writing,
    // which makes the save fail before the real file is touched.
    fs::create_directories(engine::atomicTempPath(path));  // the temporary file cannot be made
    engine::log::Capture log;
    EXPECT_FALSE(BinarySaver::Save(ProgressData{"new", {}, {}}, path));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[BinarySaver] Could not write " + path));
    // The refused save changed nothing: the earlier record still loads in full.
    EXPECT_EQ(BinarySaver::Load<ProgressData>(path), good);
}

}  // namespace
