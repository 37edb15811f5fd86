#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Prefs.h"

using namespace engine;

namespace {
// A restart: the process forgets the store and reads the file again.
void restart() { Prefs::reload(); }
// The current frame ends: what changed in it is written.
void endFrame() { World::current().step(0.0f); }
}  // namespace

TEST(Prefs, ValuesSurviveARestart) {
    TempPersistentData data;
    Prefs::setInt("refreshRate", 90);
    Prefs::setFloat("masterVolume", 0.1f);
    Prefs::setString("editHand", "right");
    restart();
    EXPECT_EQ(Prefs::getInt("refreshRate"), 90);
    EXPECT_EQ(Prefs::getFloat("masterVolume"), 0.1f);
    EXPECT_EQ(Prefs::getString("editHand"), "right");
    EXPECT_TRUE(std::filesystem::exists(data.path() / Prefs::kFileName));
}

TEST(Prefs, MissingKindsAndDeletesGiveDefaults) {
    TempPersistentData data;
    EXPECT_FALSE(Prefs::hasKey("nightMode"));
    EXPECT_EQ(Prefs::getInt("nightMode", 7), 7);
    Prefs::setInt("nightMode", 1);
    EXPECT_TRUE(Prefs::hasKey("nightMode"));
    // A key holds one kind; reading another kind gives the default.
    EXPECT_EQ(Prefs::getFloat("nightMode", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::getString("nightMode", "x"), "x");
    Prefs::setFloat("nightMode", 0.25f);
    EXPECT_EQ(Prefs::getInt("nightMode", -1), -1);
    Prefs::deleteKey("nightMode");
    restart();
    EXPECT_FALSE(Prefs::hasKey("nightMode"));
    Prefs::setInt("a", 1);
    Prefs::setInt("b", 2);
    Prefs::deleteAll();
    restart();
    EXPECT_FALSE(Prefs::hasKey("a"));
    EXPECT_FALSE(Prefs::hasKey("b"));
}

TEST(Prefs, TornTemporaryFileLeavesThePreviousStoreReadable) {
    TempPersistentData data;
    Prefs::setInt("SessionIndex", 4);
    Prefs::setString("PlayerLanguage", "French");
    endFrame();
    // A crash mid-write leaves half a temporary file behind.
    {
        std::ofstream torn(atomicTempPath(data.path() / Prefs::kFileName), std::ios::binary);
        torn << "{\"ints\": {\"SessionIndex\": 5, \"Sess";
    }
    restart();
    EXPECT_EQ(Prefs::getInt("SessionIndex"), 4);
    EXPECT_EQ(Prefs::getString("PlayerLanguage"), "French");
    // The next write goes through cleanly.
    Prefs::setInt("SessionIndex", 5);
    restart();
    EXPECT_EQ(Prefs::getInt("SessionIndex"), 5);
    EXPECT_FALSE(std::filesystem::exists(atomicTempPath(data.path() / Prefs::kFileName)));
}

TEST(Prefs, AFailedWriteKeepsThePreviousFile) {
    TempPersistentData data;
    Prefs::setInt("handStyle", 1);
    endFrame();
    // The temporary path is taken by a folder: the write cannot even start.
    std::filesystem::create_directory(atomicTempPath(data.path() / Prefs::kFileName));
    {
        log::Capture capture;
        Prefs::setInt("handStyle", 2);
        endFrame();
        EXPECT_TRUE(capture.contains(log::Level::Error, "[Prefs] Could not write preferences"));
    }
    EXPECT_EQ(Prefs::getInt("handStyle"), 2);  // the running game keeps the new value
    std::filesystem::remove(atomicTempPath(data.path() / Prefs::kFileName));
    restart();
    EXPECT_EQ(Prefs::getInt("handStyle"), 1);  // the file on disk is the last whole one
}

TEST(Prefs, UnreadableFileStartsEmptyAndSays) {
    TempPersistentData data;
    {
        std::ofstream bad(data.path() / Prefs::kFileName);
        bad << "not json";
    }
    log::Capture capture;
    restart();
    EXPECT_FALSE(Prefs::hasKey("anything"));
    EXPECT_TRUE(capture.contains(log::Level::Warning, "[Prefs] Preference file is not readable"));
    // Kept aside before the next change writes the defaults over it.
    Prefs::setInt("volume", 3);
    EXPECT_EQ(readWholeFile(data.path() / "prefs.json.corrupt"), "not json");
    EXPECT_TRUE(capture.contains(log::Level::Warning, "kept as " + (data.path() / "prefs.json.corrupt").string()));
}

// A pipe would block the read, a device or a link would be replaced by the next write.
TEST(Prefs, APathHoldingNoFileIsNeitherReadNorReplaced) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* said;
    };
    for (const Case& c : {
             Case{"pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a named pipe"},
             Case{"dangling link", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.parent_path() / "gone", p); },
                  "a link to nothing"},
             Case{"link loop", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); }, "a link loop"},
             Case{"device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); }, "a device"},
         }) {
        TempPersistentData data;
        const std::filesystem::path file = data.path() / Prefs::kFileName;
        c.make(file);
        log::Capture capture;
        restart();
        Prefs::setInt("volume", 3);
        endFrame();
        EXPECT_EQ(Prefs::getInt("volume"), 3) << c.name << ": the run still has it";
        EXPECT_TRUE(capture.contains(log::Level::Warning, std::string(" is ") + c.said + ": not read, and not written over"))
            << c.name;
        EXPECT_TRUE(std::filesystem::is_symlink(file) || std::filesystem::is_fifo(file)) << c.name << " was replaced";
        EXPECT_FALSE(std::filesystem::exists(atomicTempPath(file))) << c.name;
    }
}

TEST(Prefs, SwitchingTheDataFolderSwitchesTheStore) {
    TempPersistentData first;
    Prefs::setInt("k", 1);
    TempPersistentData second;
    EXPECT_FALSE(Prefs::hasKey("k"));
    Prefs::setInt("k", 2);
    PersistentData::setPath(first.path());
    EXPECT_EQ(Prefs::getInt("k"), 1);
}

TEST(Prefs, EachWorldHasItsOwnStoreAndFolder) {
    TempPersistentData data;
    {
        World world;
        Prefs::setInt("k", 1);
        {
            World other;  // current while it lives
            TempPersistentData otherData;
            EXPECT_FALSE(Prefs::hasKey("k"));
            Prefs::setInt("k", 2);
        }
        EXPECT_EQ(Prefs::getInt("k"), 1);
    }
}

TEST(AtomicFile, WritesReplaceWholeFiles) {
    TempPersistentData data;
    const auto file = data.path() / "sub" / "save.bin";
    ASSERT_TRUE(writeFileAtomically(file, std::string("first\0x", 7)));
    EXPECT_EQ(*readWholeFile(file), std::string("first\0x", 7));
    ASSERT_TRUE(writeFileAtomically(file, "second"));
    EXPECT_EQ(*readWholeFile(file), "second");
    EXPECT_FALSE(readWholeFile(data.path() / "missing").has_value());
    std::string error;
    EXPECT_FALSE(writeFileAtomically(data.path() / "sub", "x", &error));  // a folder is in the way
    EXPECT_FALSE(error.empty());
}

TEST(Prefs, TheSameValueAgainDoesNotTouchTheDiskUntilAWriteFailed) {
    TempPersistentData data;
    Prefs::setFloat("masterVolume", 0.5f);
    endFrame();
    // With the temporary path blocked, any write attempt would fail and say so.
    std::filesystem::create_directory(atomicTempPath(data.path() / Prefs::kFileName));
    log::Capture capture;
    Prefs::setFloat("masterVolume", 0.5f);
    endFrame();
    EXPECT_EQ(capture.count(log::Level::Error), 0u);
    Prefs::setFloat("masterVolume", 0.25f);
    endFrame();
    endFrame();  // a failed write waits for the next change instead of failing every frame
    EXPECT_EQ(capture.count(log::Level::Error), 1u);
    // After a failed write, the next set tries again even with an equal value.
    std::filesystem::remove(atomicTempPath(data.path() / Prefs::kFileName));
    Prefs::setFloat("masterVolume", 0.25f);
    endFrame();
    EXPECT_EQ(capture.count(log::Level::Error), 1u);
    restart();
    EXPECT_EQ(Prefs::getFloat("masterVolume"), 0.25f);
}

namespace {
// Sets a preference in its frame and looks at the file before the frame is over.
struct FrameSetter : Behaviour {
    std::optional<std::string> seenInFrame;
    void onFrame() override { Prefs::setInt("refreshRate", 120); }
    void onAfterFrame() override { seenInFrame = readWholeFile(PersistentData::path() / Prefs::kFileName); }
};
}  // namespace

TEST(Prefs, ASetInAFrameIsWrittenWhenTheFrameEnds) {
    TempPersistentData data;
    const std::filesystem::path file = data.path() / Prefs::kFileName;
    World world;
    auto& setter = world.createObject("Setter").addComponent<FrameSetter>();
    world.step(0.01f);
    EXPECT_FALSE(setter.seenInFrame.has_value()) << "written inside the frame";
    const auto text = readWholeFile(file);
    ASSERT_TRUE(text.has_value()) << "not written when the frame ended";
    EXPECT_NE(text->find("\"refreshRate\": 120"), std::string::npos) << *text;
}

// Each moment that writes, and the ones that must not: a change is on disk only after one
// of the former, and a moment with nothing changed writes nothing (the file, removed by
// hand, stays away).
TEST(Prefs, ChangesAreWrittenAtTheFrameEndOnPauseFocusLossAndWorldEnd) {
    struct Case {
        const char* moment;
        void (*run)(std::unique_ptr<World>&);
        bool writes;
    };
    for (const Case& c : {
             Case{"frame end", [](std::unique_ptr<World>& w) { w->step(0.01f); }, true},
             Case{"pause", [](std::unique_ptr<World>& w) { w->sendPause(true); }, true},
             Case{"focus loss", [](std::unique_ptr<World>& w) { w->sendFocus(false); }, true},
             Case{"world end", [](std::unique_ptr<World>& w) { w.reset(); }, true},
             Case{"resume", [](std::unique_ptr<World>& w) { w->sendPause(false); }, false},
             Case{"focus gain", [](std::unique_ptr<World>& w) { w->sendFocus(true); }, false},
         }) {
        TempPersistentData data;
        const std::filesystem::path file = data.path() / Prefs::kFileName;
        auto world = std::make_unique<World>();
        Prefs::setInt("SessionIndex", 1);
        Prefs::setString("PlayerLanguage", "German");
        EXPECT_FALSE(std::filesystem::exists(file)) << c.moment << ": written by the set";
        c.run(world);
        const auto text = readWholeFile(file);
        EXPECT_EQ(text.has_value(), c.writes) << c.moment;
        if (c.writes) {
            EXPECT_NE(text->find("German"), std::string::npos) << c.moment;
            if (!world) continue;
            std::filesystem::remove(file);
            c.run(world);
            world->step(0.01f);
            EXPECT_FALSE(std::filesystem::exists(file)) << c.moment << ": written again with nothing changed";
        }
    }
}

// A name typed on a keyboard that sends raw bytes must not keep every other setting off disk.
TEST(Prefs, AStringThatIsNoUtf8StillLetsTheStoreBeWritten) {
    TempPersistentData data;
    Prefs::setInt("refreshRate", 72);
    Prefs::setString("playerName", "caf\xe9");
    endFrame();
    restart();
    EXPECT_EQ(Prefs::getInt("refreshRate"), 72);
    EXPECT_TRUE(Prefs::hasKey("playerName"));
}

TEST(Prefs, ATestWithoutATemporaryFolderStillWritesIntoAnEmptyFolderOfItsOwn) {
    const std::filesystem::path folder = PersistentData::path();
    EXPECT_TRUE(folder.string().starts_with(std::filesystem::temp_directory_path().string())) << folder;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder;
    Prefs::setInt("refreshRate", 90);
    endFrame();
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
}
