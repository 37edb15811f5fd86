/*
 * Checks the whole life of spatial anchors: creation, saving to a JSON file, querying after a
 * restart, making a found space locatable, and erasing. Every operation is a request that
 * completes on a later update, so tests alternate between a call and frames(). The fixture gives
 * each test its own folder, and restart() starts a new headset on that folder, so what is found
 * afterwards came from the file. Failures are either scripted through anchorScript() or provoked
 * with a damaged or odd store file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PersistentData.h"
#include "platform/headset/SpatialAnchors.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

namespace {

// Owns the platform and a folder named after the running test, so tests do not find each other's
// anchors. The sim pointer refers to the current headset and is renewed on each restart.
class SpatialAnchorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("anchors-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of an interrupted run must go before the platform is built, because the store
        // file is read when a headset starts.
        std::filesystem::remove_all(folder);
        platform.emplace(config());
        sim = &platform->headset();
    }
    void TearDown() override {
        // The platform goes first, so nothing is using the folder when it is deleted.
        platform.reset();
        std::filesystem::remove_all(folder);
    }
    HeadsetConfig config() const {
        HeadsetConfig c;
        c.persistentDataFolder = folder;
        c.seed = 7;
        return c;
    }
    // Uses the same folder again, so the anchors on disk carry over while everything held in
    // memory starts afresh. The old headset pointer must not be kept.
    void restart() { sim = &platform->restart(config()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) sim->update();
    }

    // Queries every stored anchor and returns the results after the completion event.
    std::vector<SpaceQueryResult> queryAll() {
        AnchorRequestId request = 0;
        bool completed = false, success = false;
        // The handler compares with request by reference. That works because querySpaces() fills
        // it in before returning and the completion comes only with a later frame.
        auto c = SpatialAnchors::spaceQueryComplete().subscribe([&](AnchorRequestId id, bool ok) {
            if (id == request) completed = true, success = ok;
        });
        // An empty query sets no filter and so matches every stored anchor. The single frame below
        // assumes a latency of one.
        EXPECT_TRUE(SpatialAnchors::querySpaces({}, request));
        frames(1);
        // The handler refers to locals of this function, so it has to be disconnected before they
        // go out of scope.
        c.disconnect();
        std::vector<SpaceQueryResult> results;
        EXPECT_TRUE(completed && success);
        EXPECT_TRUE(SpatialAnchors::retrieveSpaceQueryResults(request, results));
        return results;
    }

    std::filesystem::path folder;
    std::optional<SimulatedPlatform> platform;
    SimulatedHeadset* sim = nullptr;
};

// The coordinates all differ and the rotation is not the identity, so a swapped or lost component
// shows up when the pose is read back.
const Pose kPuzzlePose{{0.5f, 1.0f, 1.5f}, glm::angleAxis(glm::radians(30.0f), engine::Vector3(0, 1, 0))};

}  // namespace

TEST_F(SpatialAnchorsTest, CreatedAnchorIsSavedAndFoundAgainAfterARestart) {
    SpatialAnchor anchor(kPuzzlePose);
    EXPECT_FALSE(anchor.created()) << "creation completes on a later frame";
    frames(1);
    ASSERT_TRUE(anchor.created());
    const Uuid uuid = anchor.uuid();
    EXPECT_FALSE(uuid.isNil());
    EXPECT_NE(anchor.space(), 0u);
    ASSERT_TRUE(anchor.located());
    EXPECT_EQ(anchor.pose()->position, kPuzzlePose.position);

    int calls = 0;
    bool saved = false;
    anchor.save([&](SpatialAnchor* a, bool ok) {
        ++calls;
        saved = ok;
        EXPECT_EQ(a, &anchor);
    });
    EXPECT_EQ(calls, 0) << "never inside the call";
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(folder / "spatial_anchors.json"));
    // No temporary file may remain beside the store after a successful save.
    EXPECT_FALSE(std::filesystem::exists(folder / "spatial_anchors.json.tmp"));

    restart();
    const std::vector<SpaceQueryResult> results = queryAll();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].uuid, uuid);
    // The uuid is what lasts across a restart; the space handle has to be taken from the new
    // headset's query.
    const SpaceHandle space = results[0].space;

    // Both start out true so that the false read below must have been written by the call.
    bool enabled = true, pending = true;
    ASSERT_TRUE(SpatialAnchors::getSpaceComponentStatus(space, SpaceComponentType::Locatable, enabled, pending));
    EXPECT_FALSE(enabled);
    Pose located;
    EXPECT_FALSE(SpatialAnchors::locateSpace(space, located)) << "not locatable yet";

    SpatialAnchor placeholder;
    // A placeholder creates nothing: it adopts the space and uuid that the query found, and has a
    // pose only once that space is locatable.
    placeholder.initializeFromExisting(space, uuid);
    AnchorRequestId request = 0;
    bool completion = false;
    auto c = SpatialAnchors::spaceSetComponentStatusComplete().subscribe(
        [&](AnchorRequestId id, bool ok, SpaceHandle s, Uuid u, SpaceComponentType type, bool on) {
            // All six arguments are checked, since a listener has only these to tell its own
            // request from others.
            completion = id == request && ok && s == space && u == uuid && type == SpaceComponentType::Locatable && on;
        });
    // Enabling is a request too: the component reads as pending until the completion arrives on
    // the next frame.
    ASSERT_TRUE(SpatialAnchors::setSpaceComponentStatus(space, SpaceComponentType::Locatable, true, 3.0, request));
    ASSERT_TRUE(SpatialAnchors::getSpaceComponentStatus(space, SpaceComponentType::Locatable, enabled, pending));
    EXPECT_TRUE(pending);
    frames(1);
    EXPECT_TRUE(completion);
    frames(1);
    ASSERT_TRUE(placeholder.located());
    // This pose has been through the JSON file, so it is compared with a tolerance; the fresh
    // anchor above was compared exactly.
    EXPECT_NEAR(glm::distance(placeholder.pose()->position, kPuzzlePose.position), 0.0f, 1e-6f);
    // Two unit quaternions for the same rotation have a dot product of 1. The negated quaternion
    // would give -1, so the sign must survive as well.
    EXPECT_NEAR(glm::dot(placeholder.pose()->rotation, kPuzzlePose.rotation), 1.0f, 1e-6f);
}

TEST_F(SpatialAnchorsTest, FailingSaveIsReportedAsFailedAndStoresNothing) {
    sim->anchorScript().failSaves = true;
    SpatialAnchor anchor(kPuzzlePose);
    frames(1);
    bool called = false, saved = true;
    anchor.save([&](SpatialAnchor*, bool ok) { called = true, saved = ok; });
    frames(1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(saved);
    // A failed attempt is still listed among the saves, marked as unsuccessful, while the stored
    // set stays empty.
    ASSERT_EQ(sim->anchors().saves().size(), 1u);
    EXPECT_FALSE(sim->anchors().saves()[0].success);
    EXPECT_TRUE(sim->anchors().stored().empty());
    restart();
    EXPECT_TRUE(queryAll().empty());
}

TEST_F(SpatialAnchorsTest, SaveBeforeCreationFails) {
    SpatialAnchor anchor(kPuzzlePose);
    bool saved = true;
    // No frame has passed since the constructor, so the anchor does not exist yet. The save still
    // answers through its callback, with false.
    anchor.save([&](SpatialAnchor*, bool ok) { saved = ok; });
    frames(1);
    EXPECT_FALSE(saved);
}

TEST_F(SpatialAnchorsTest, UnwritableStoreFailsTheSave) {
    // A file where the folder should be: nothing can be written under it.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    // The new headset starts with the blocked path already in place, so the save below meets it.
    restart();
    engine::log::Capture capture;
    SpatialAnchor anchor(kPuzzlePose);
    frames(1);
    bool saved = true;
    anchor.save([&](SpatialAnchor*, bool ok) { saved = ok; });
    frames(1);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(sim->anchors().stored().empty());
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[AnchorStore]"));
    // The folder is a plain file here, so the test cleans up itself. TearDown then finds an empty
    // optional and a missing path, and does nothing.
    platform.reset();
    std::filesystem::remove(folder);
}

TEST_F(SpatialAnchorsTest, EraseRemovesTheStoredAnchor) {
    SpatialAnchor anchor(kPuzzlePose);
    frames(1);
    anchor.save({});
    frames(1);
    ASSERT_EQ(sim->anchors().stored().size(), 1u);
    bool erased = false;
    anchor.erase([&](SpatialAnchor*, bool ok) { erased = ok; });
    frames(1);
    EXPECT_TRUE(erased);
    EXPECT_TRUE(sim->anchors().stored().empty());
    // The restart shows that the erase reached the file and not just the list in memory.
    restart();
    EXPECT_TRUE(queryAll().empty());
}

TEST_F(SpatialAnchorsTest, CompletionForADestroyedAnchorPassesNull) {
    bool called = false;
    // A non-null marker that is never dereferenced: seen can only end as nullptr if the callback
    // passed it.
    SpatialAnchor* seen = reinterpret_cast<SpatialAnchor*>(1);
    {
        SpatialAnchor anchor(kPuzzlePose);
        frames(1);
        // The anchor is destroyed with its save still under way. The callback runs all the same,
        // but gets null instead of the address of a dead object.
        anchor.save([&](SpatialAnchor* a, bool) { called = true, seen = a; });
    }
    frames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(seen, nullptr);
}

TEST_F(SpatialAnchorsTest, MovedAnchorKeepsItsIdentity) {
    SpatialAnchor first(kPuzzlePose);
    frames(1);
    // The move takes the identity along and leaves first as not created. Completions must then
    // report the new address, since the old object no longer stands for the anchor.
    SpatialAnchor moved = std::move(first);
    EXPECT_TRUE(moved.created());
    EXPECT_FALSE(first.created());
    SpatialAnchor* seen = nullptr;
    moved.save([&](SpatialAnchor* a, bool) { seen = a; });
    frames(1);
    EXPECT_EQ(seen, &moved);
}

TEST_F(SpatialAnchorsTest, ScriptedQueryAndComponentFailures) {
    SpatialAnchor anchor(kPuzzlePose);
    frames(1);
    anchor.save({});
    frames(1);
    restart();

    // Requests can go wrong in three ways, taken in turn here: refused, where the call itself
    // returns false; failed, where the call is accepted and completes with false; and dropped,
    // where it is accepted and no completion ever comes.
    sim->anchorScript().refuseQueries = true;
    AnchorRequestId request = 0;
    EXPECT_FALSE(SpatialAnchors::querySpaces({}, request));
    sim->anchorScript().refuseQueries = false;

    sim->anchorScript().failQueries = true;
    bool ok = true;
    auto c = SpatialAnchors::spaceQueryComplete().subscribe([&](AnchorRequestId, bool success) { ok = success; });
    ASSERT_TRUE(SpatialAnchors::querySpaces({}, request));
    frames(1);
    EXPECT_FALSE(ok);
    std::vector<SpaceQueryResult> results;
    // A failed query leaves nothing to collect, so retrieving its results reports false as well.
    EXPECT_FALSE(SpatialAnchors::retrieveSpaceQueryResults(request, results));
    c.disconnect();
    sim->anchorScript().failQueries = false;

    const SpaceHandle space = queryAll().at(0).space;
    sim->anchorScript().dropComponentRequests = true;
    int completions = 0;
    auto c2 = SpatialAnchors::spaceSetComponentStatusComplete().subscribe(
        [&](AnchorRequestId, bool, SpaceHandle, Uuid, SpaceComponentType, bool) { ++completions; });
    ASSERT_TRUE(SpatialAnchors::setSpaceComponentStatus(space, SpaceComponentType::Locatable, true, 3.0, request));
    // Five frames are well past the usual single frame of latency, so a late answer would have
    // been counted.
    frames(5);
    EXPECT_EQ(completions, 0) << "a dropped request never answers";

    sim->anchorScript().dropComponentRequests = false;
    sim->anchorScript().failComponentRequests = true;
    bool success = true, enabledNow = true;
    c2.disconnect();
    auto c3 = SpatialAnchors::spaceSetComponentStatusComplete().subscribe(
        [&](AnchorRequestId, bool s, SpaceHandle, Uuid, SpaceComponentType, bool on) { success = s, enabledNow = on; });
    ASSERT_TRUE(SpatialAnchors::setSpaceComponentStatus(space, SpaceComponentType::Locatable, true, 3.0, request));
    frames(1);
    EXPECT_FALSE(success);
    // The last event argument gives the resulting state, not the requested one: enabling was asked
    // for and failed, so it is false.
    EXPECT_FALSE(enabledNow);

    EXPECT_FALSE(SpatialAnchors::setSpaceComponentStatus(999, SpaceComponentType::Locatable, true, 3.0, request))
        << "unknown space";
}

TEST_F(SpatialAnchorsTest, LatencyAndQueryFilters) {
    sim->anchorScript().latencyFrames = 3;
    // The braces matter: b(Pose()) would declare a function instead of an anchor. With a latency
    // of 3, both are still missing after two frames and exist after the third.
    SpatialAnchor a(kPuzzlePose), b(Pose{});
    frames(2);
    EXPECT_FALSE(a.created());
    frames(1);
    ASSERT_TRUE(a.created() && b.created());
    EXPECT_NE(a.uuid(), b.uuid());
    a.save({});
    b.save({});
    // The latency applies to saves as well, so these also need three frames.
    frames(3);
    ASSERT_EQ(sim->anchors().stored().size(), 2u);

    sim->anchorScript().latencyFrames = 1;
    AnchorRequestId request = 0;
    SpaceQuery byUuid;
    byUuid.uuids = {b.uuid()};
    ASSERT_TRUE(SpatialAnchors::querySpaces(byUuid, request));
    frames(1);
    std::vector<SpaceQueryResult> results;
    ASSERT_TRUE(SpatialAnchors::retrieveSpaceQueryResults(request, results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].uuid, b.uuid());

    SpaceQuery one;
    // Two anchors are stored, so a single result shows that the limit was applied.
    one.maxResults = 1;
    ASSERT_TRUE(SpatialAnchors::querySpaces(one, request));
    frames(1);
    // The vector still holds the result of the query before. A size of 1 shows that retrieval
    // replaces the contents and does not append to them.
    ASSERT_TRUE(SpatialAnchors::retrieveSpaceQueryResults(request, results));
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SpatialAnchorsTest, UnreadableStoreFileStartsEmptyWithAWarning) {
    std::filesystem::create_directories(folder);
    // Written before the restart because the file is parsed when the headset starts. The damaged
    // text must end up unchanged in the .corrupt file.
    std::ofstream(folder / "spatial_anchors.json") << "{ not json";
    engine::log::Capture capture;
    restart();
    EXPECT_TRUE(sim->anchors().stored().empty());
    EXPECT_TRUE(capture.contains(engine::log::Level::Warning, "[AnchorStore] Anchor store file unreadable"));
    // Kept aside before a save writes over it.
    SpatialAnchor anchor(kPuzzlePose);
    frames(1);
    anchor.save([](SpatialAnchor*, bool) {});
    frames(1);
    EXPECT_EQ(sim->anchors().stored().size(), 1u);
    EXPECT_EQ(engine::readWholeFile(folder / "spatial_anchors.json.corrupt"), "{ not json");
}

// A pipe would block the read; a link to nothing would be replaced by the next save.
TEST_F(SpatialAnchorsTest, AStoreFileThatIsNoFileIsNeitherReadNorReplaced) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "spatial_anchors.json";
    // On the second pass the remove() below clears away the pipe of the first; it acts on the
    // entry itself and does not follow a link.
    for (bool pipe : {true, false}) {
        std::filesystem::remove(file);
        if (pipe)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(folder / "gone", file);
        engine::log::Capture capture;
        restart();
        EXPECT_TRUE(sim->anchors().stored().empty());
        EXPECT_TRUE(capture.contains(engine::log::Level::Warning, "not read, and not written over")) << pipe;
        SpatialAnchor anchor(kPuzzlePose);
        frames(1);
        bool saved = true;
        anchor.save([&](SpatialAnchor*, bool ok) { saved = ok; });
        frames(1);
        // The save has to fail openly: reporting success would promise an anchor that is gone
        // after the next restart.
        EXPECT_FALSE(saved) << pipe;
        // is_symlink() looks at the link itself, so it still holds although the target does not
        // exist.
        EXPECT_TRUE(pipe ? std::filesystem::is_fifo(file) : std::filesystem::is_symlink(file)) << pipe;
    }
}

TEST(Uuid, TextFormRoundTrips) {
    // The bits are kept except for the version and variant fields: the third group's cdef becomes
    // 4def, and the fourth group's fedc becomes bedc, as the top two bits of f are set to 10.
    const Uuid id = Uuid::fromRandom(0x0123456789abcdefull, 0xfedcba9876543210ull);
    const std::string text = id.toString();
    EXPECT_EQ(text, "01234567-89ab-4def-bedc-ba9876543210");
    EXPECT_EQ(Uuid::parse(text), id);
    // Parsing accepts upper case, while toString() writes lower case.
    EXPECT_EQ(Uuid::parse("01234567-89AB-4DEF-BEDC-BA9876543210"), id);
    // The rejected forms include one without hyphens, one with a letter that is not hexadecimal,
    // and one with an underscore where a hyphen belongs.
    for (const char* bad : {"", "0123456789ab4defbedcba9876543210", "01234567-89ab-4def-bedc-ba987654321g",
                            "01234567-89ab-4def-bedc_ba9876543210"})
        EXPECT_FALSE(Uuid::parse(bad).has_value()) << bad;
    EXPECT_TRUE(Uuid{}.isNil());
}

TEST(AnchorStoreFolder, DefaultsToTheEnginePersistentDataFolder) {
    // Declared before the platform so that the engine's data folder is already a temporary one
    // when the headset starts. No folder is configured here, so the store uses that one.
    engine::TempPersistentData data;
    SimulatedPlatform sim;
    SpatialAnchor anchor(kPuzzlePose);
    sim->update();
    bool saved = false;
    anchor.save([&](SpatialAnchor*, bool ok) { saved = ok; });
    sim->update();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "spatial_anchors.json"));
}

TEST(AnchorStoreFolder, AnEmptyFolderKeepsAnchorsInMemoryForOneRun) {
    engine::TempPersistentData data;
    HeadsetConfig config;
    // Assigning an empty path is not the same as leaving the field alone: it turns the file off
    // instead of choosing the engine's folder.
    config.persistentDataFolder = std::filesystem::path();
    SimulatedPlatform sim(config);
    SpatialAnchor anchor(kPuzzlePose);
    sim->update();
    bool saved = false;
    anchor.save([&](SpatialAnchor*, bool ok) { saved = ok; });
    sim->update();
    // The save still succeeds, into memory only. Nothing appears in the engine's folder, and the
    // restart below loses the anchor.
    EXPECT_TRUE(saved);
    EXPECT_EQ(sim->anchors().stored().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
    sim.restart(config);
    EXPECT_TRUE(sim->anchors().stored().empty());
}
