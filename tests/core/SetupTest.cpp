/*
 * Runs the complete start-up on a simulated platform and checks when it finishes, what holds it up
 * and what it leaves behind. Constructing a StartupWorld already performs the creation wave; the
 * frames stepped afterwards test readiness, and the second wave follows once that test passes. The
 * platform must therefore be configured before the world is constructed, and changes to scene
 * references or data go into the callback, which runs before creation. Handlers, trackers and the
 * State are reached through static calls, so several tests check that they are empty before or
 * after a run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/save/BinarySaver.h"
#include "core/save/CustomPuzzleProgressSaver.h"
#include "editor/EditorAction.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "core/analytics/Analytics.h"
#include "core/framework/SceneFinder.h"
#include "core/framework/StaticBehaviour.h"
#include "core/localisation/Localisation.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "platform/sim/SimulatedPlatform.h"
#include "tests/core/StartupWorld.h"

namespace {

using platform::SimulatedPlatform;
using platform::Side;

class SetupTest : public ::testing::Test {
protected:
    // One folder serves all the worlds a test starts in turn, which is how the saves of one run
    // reach the next.
    engine::TempPersistentData folder;
    engine::Device::Override device;
    void SetUp() override {
        engine::Device::setBatteryLevel(0.5f);
        // The version appears in a message logged while the world is constructed, so it has to be
        // set before the test body begins.
        engine::Device::setAppVersion("2.0.1");
    }
};

TEST_F(SetupTest, ReadyRunIsTestedFromTheThirdFrameAndFinishesWithTheSecondWave) {
    SimulatedPlatform sim;
    // The capture must exist before the world does, because the start message is logged during
    // construction.
    engine::log::Capture log;
    StartupWorld game;
    // The expected text stops right before the load time, which differs from run to run.
    EXPECT_TRUE(log.contains(engine::log::Level::Info, "[Setup] Application v.2.0.1 started on platform quest with Runtime oculus on device quest3 (raw: Quest Headset) with controllers: Quest Headset, after a loadtime of "));
    EXPECT_TRUE(game.state().gameState.faded());
    EXPECT_EQ(State::instance(), &game.state());
    // Progress was loaded and written back during creation, before the first tracker.
    int saves = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        saves += entry.path().extension() == ".save";
    // One file holds the main progress and the other the custom puzzle progress.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Analytics::Count(), 1u);

    int finishedEvents = 0;
    // Subscribing after construction misses nothing, since start-up cannot finish before frames
    // are stepped.
    game.state().gameState.onSetupFinished.subscribe([&] { ++finishedEvents; });
    for (int frame = 1; frame <= 2; ++frame) {
        game.frame();
        EXPECT_FALSE(game.finished()) << "frame " << frame;
    }
    game.frame();
    EXPECT_TRUE(game.finished());
    EXPECT_EQ(finishedEvents, 1);
    EXPECT_EQ(game.intro->runs(), 1);
    // Creation made one tracker; the other two come with the second wave.
    EXPECT_EQ(Analytics::Count(), 3u);
    EXPECT_TRUE(game.inputManager->IsSetup());
    EXPECT_TRUE(game.player->IsSetup());
    EXPECT_TRUE(game.movement->IsSetup());
    ASSERT_TRUE(game.levels->populated());
    ASSERT_TRUE(game.levels->set());
    EXPECT_EQ(game.levels->set()->name, "TessorinFull");
    // Compares the pointers, so the level view and the state must share one stage set and not hold
    // equal copies.
    EXPECT_EQ(game.levels->set(), game.state().mainStageSet);
    EXPECT_EQ(game.state().volumeTwo->name, "VolumeTwo");
    EXPECT_EQ(game.state().activeLevel.stageSet(), game.state().mainStageSet);
    EXPECT_FALSE(game.tip->object().activeSelf());
    EXPECT_EQ(Tessorin::InputManager::I(), game.inputManager);
    EXPECT_EQ(game.state().anchorModel.loading, LoadingState::complete);
    EXPECT_EQ(game.state().sessionModel.loadingState, LoadingState::complete);

    // The fade-in starts after 0.1 s of real time and takes a second.
    game.frames(3);
    // Three frames of 0.25 s make 0.75 s, which is past the 0.1 s wait but short of the 1.1 s at
    // which the fade ends. The flag therefore drops while the fade is still running.
    EXPECT_FALSE(game.state().gameState.faded());
    // Carries the run past the end of the fade, which must not raise the finished event a second
    // time.
    game.frames(4);
    EXPECT_EQ(finishedEvents, 1);
}

// Two runs one after the other, each on its own platform, with nothing reset between them.
TEST_F(SetupTest, ASecondWorldStartsWithNothingOfTheFirst) {
    std::size_t handlers = 0, trackers = 0;
    {
        SimulatedPlatform sim;
        engine::log::Capture quiet;
        StartupWorld first;
        first.frames(3);
        ASSERT_TRUE(first.finished());
        // These counts are the baseline for the second run. If registrations piled up across
        // worlds, the second run would end with more than these.
        handlers = Dispatcher::Count();
        trackers = Analytics::Count();
        ASSERT_GT(handlers, 0u);
        ASSERT_NE(SceneFinder::I(), nullptr);
        ASSERT_NE(StaticBehaviour::GetInstance(), nullptr);
        // What the first run leaves behind in its context.
        engine::Settings::set("firstRunOnly", "yes");
        Localisation::setLanguage(Language::French);
        // Leaves a quit request behind, which the second run must not see.
        Dispatcher::Dispatch(QuitAction());
    }
    SimulatedPlatform sim;
    engine::log::Capture log;
    StaticBehaviour* host = nullptr;
    // The callback runs before anything of the second run is created, so what it finds could come
    // from the first run alone.
    StartupWorld second([&](::Setup&) {
        EXPECT_EQ(Dispatcher::Count(), 0u);
        EXPECT_EQ(Analytics::Count(), 0u);
        EXPECT_EQ(State::instance(), nullptr);
        EXPECT_FALSE(engine::Settings::get("firstRunOnly").has_value());
        EXPECT_EQ(Localisation::language(), Language::English);
        EXPECT_FALSE(engine::Application::quitRequested());
        // Created before the start-up proper, this host must already belong to the second world,
        // as the check after construction shows.
        host = StaticBehaviour::GetInstance();
    });
    EXPECT_TRUE(log.contains(engine::log::Level::Info, "[VrUtils] Initialized"));  // detected again
    EXPECT_EQ(&host->world(), &second.world);
    EXPECT_EQ(State::instance(), &second.state());
    second.frames(3);
    EXPECT_TRUE(second.finished());
    EXPECT_EQ(Dispatcher::Count(), handlers);  // registered once, not on top of the first run's
    EXPECT_EQ(Analytics::Count(), trackers);
    EXPECT_EQ(&SceneFinder::I()->world(), &second.world);
}

TEST_F(SetupTest, ReadinessHoldsWithoutHeadsetOrTrackedInput) {
    struct Case {
        const char* what;
        platform::HeadsetConfig config;
        // Applied to the headset before the world is constructed, so start-up does not see a
        // tracked controller or hand first.
        std::function<void(platform::SimulatedHeadset&)> untrack;
        // An empty text means that the panel stays hidden, as with a missing head device, where
        // start-up waits without a message.
        const char* warning;  // the panel's text while it holds
    };
    platform::HeadsetConfig noHeadset;
    noHeadset.headsetPresent = false;
    Case cases[] = {
        {"no head device", noHeadset, [](platform::SimulatedHeadset&) {}, ""},
        {"no controller tracked", {}, [](platform::SimulatedHeadset& h) {
             h.setControllerConnected(Side::Left, false);
             h.setControllerConnected(Side::Right, false);
         }, "alert_startup_noControllerHandsOculus"},
        {"hands chosen but none tracked", {}, [](platform::SimulatedHeadset& h) {
             h.useHands();
             h.setHandTracked(Side::Left, false);
             h.setHandTracked(Side::Right, false);
         }, "alert_startup_noControllerHandsOculus"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedPlatform sim(c.config);
        c.untrack(*sim);
        engine::log::Capture quiet;
        StartupWorld game;
        // Twelve frames are four times what a ready run needs, so an unfinished start-up here is
        // being held and not just slow.
        game.frames(12);
        EXPECT_FALSE(game.finished());
        EXPECT_EQ(game.tip->text(), *c.warning ? Localisation::GetLocalisedValue(c.warning) : "");
        EXPECT_EQ(game.tip->object().activeSelf(), std::string(c.warning) != "");

        // The missing piece comes: start-up goes on in the next frame.
        if (!c.config.headsetPresent) sim->setHeadsetPresent(true);
        // Switches the hand-tracking case back to controllers, so that one recovery path fits all
        // three cases.
        sim->useControllers();
        // One tracked controller is enough; the left one stays disconnected in the second case.
        sim->setControllerConnected(Side::Right, true);
        game.frames(2);
        EXPECT_TRUE(game.finished());
        EXPECT_FALSE(game.tip->object().activeSelf());
    }
}

TEST_F(SetupTest, TrackedHandsAloneAreEnough) {
    SimulatedPlatform sim;
    sim->useHands();
    // Only the left hand is reported as tracked, to show that a single hand passes the readiness
    // test.
    sim->setHandTracked(Side::Left, true);
    engine::log::Capture quiet;
    StartupWorld game;
    game.frames(3);
    EXPECT_TRUE(game.finished());
}

void corruptSaves(const std::filesystem::path& folder) {
    int corrupted = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".save") {
            // Truncating replaces the content but keeps the file, so the next run finds a save
            // that it cannot read, not a missing one.
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "not a save file";
            ++corrupted;
        }
    // Two files are expected, the main and the custom progress. With fewer, the test that calls
    // this would wait for a warning that has no cause. The ASSERT macros also need a function that
    // returns void, as this one does.
    ASSERT_EQ(corrupted, 2);
}

TEST_F(SetupTest, CorruptSavesWarnFor15SecondsFromLoadingThenStartUpGoesOn) {
    {
        SimulatedPlatform first;
        engine::log::Capture quiet;
        StartupWorld game;  // writes both progress files
        game.frames(3);
        ASSERT_TRUE(game.finished());
    }
    // The first run's world has been destroyed by now, so the damaged files are not in use and
    // will be read afresh by the second world.
    corruptSaves(folder.path());

    SimulatedPlatform sim;
    engine::log::Capture quiet;
    StartupWorld game;
    std::vector<std::string> texts;  // the panel's text after each frame, "" while hidden
    // The loop ends with the frame in which start-up finishes, so the number of texts is also the
    // number of that frame. The limit of 80 frames, or 20 s, ends the loop if start-up never
    // finishes.
    for (int frame = 1; frame <= 80 && !game.finished(); ++frame) {
        game.frame();
        texts.push_back(game.tip->object().activeSelf() ? game.tip->text() : "");
    }
    // Frames of 0.25 s: the main warning from the first test (frame 3) until more than 15 s
    // have passed (frame 61), the custom one for the single frame after, then ready.
    ASSERT_EQ(texts.size(), 63u);
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[1], "");
    const std::string mainWarning = Localisation::GetLocalisedValue("alert_startup_corruptMainSave");
    // Frame 60 is at exactly 15.0 s, which is not yet more than 15; frame 61 is at 15.25 s. The
    // list starts at 0, so frame n is at n - 1.
    for (int frame = 3; frame <= 61; ++frame) EXPECT_EQ(texts[frame - 1], mainWarning) << frame;
    // Both warnings count their 15 s from loading and not from when they appear. By the time the
    // main one gives way, the custom one has run out too, and so it shows for one frame instead of
    // another 15 s.
    EXPECT_EQ(texts[61], Localisation::GetLocalisedValue("alert_startup_corruptCustomSave"));
    EXPECT_EQ(texts[62], "");
    EXPECT_TRUE(game.finished());
}

TEST_F(SetupTest, LoadsThatEndedInErrorDoNotHoldStartUp) {
    struct Case {
        const char* what;
        LoadingState session;
        LoadingState anchors;
        const char* warning;
    } cases[] = {
        {"session error", LoadingState::error, LoadingState::complete, "[Setup] Session restore failed to load"},
        {"anchor error", LoadingState::complete, LoadingState::error, "[Setup] Spatial anchors failed to load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedPlatform sim;
        engine::log::Capture log;
        StartupWorld game;
        // Overwritten after construction, because creation sets these states itself, and before
        // the first frame, because the readiness test reads them from there on.
        game.state().sessionModel.loadingState = c.session;
        game.state().anchorModel.loading = c.anchors;
        // A load that ended in error counts as over, so start-up needs no more than the usual
        // three frames.
        game.frames(3);
        EXPECT_TRUE(game.finished());
        // Exactly one warning: the load that completed must not be reported along with the failed
        // one, and the message must not repeat in each frame.
        EXPECT_EQ(log.count(engine::log::Level::Warning), 1u);
        EXPECT_TRUE(log.contains(engine::log::Level::Warning, c.warning));
    }
}

TEST_F(SetupTest, FailedPlatformInitialisationDoesNotHoldStartUp) {
    struct Case {
        const char* what;
        bool throws;
        bool fails;
    } cases[] = {{"initialisation throws", true, false}, {"initialisation completes with an error", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedPlatform sim;
        // The script has to be in place before the world is constructed, since initialisation may
        // begin there. A thrown exception and a reported error must both end in the same warning.
        sim.store().script().initializationThrows = c.throws;
        sim.store().script().initializationFails = c.fails;
        engine::log::Capture log;
        StartupWorld game;
        // Twice the frames of an ordinary run, to leave room for the failure to arrive.
        game.frames(6);
        EXPECT_TRUE(game.finished());
        EXPECT_TRUE(log.contains(engine::log::Level::Warning, "[Setup] Platform services failed to initialize"));
    }
}

TEST_F(SetupTest, PassthroughSettingDefaultsToTheHeadsetsRecommendation) {
    for (bool recommended : {false, true}) {
        platform::HeadsetConfig config;
        config.passthroughRecommended = recommended;
        SimulatedPlatform sim(config);
        engine::log::Capture quiet;
        StartupWorld game;
        // Read straight after construction, as the default is applied during creation. The second
        // pass expects true although the first one got false in the same folder, so a default from
        // one run must not stick for the next.
        EXPECT_EQ(game.state().settings.passthrough.Get(), recommended);
    }
}

TEST_F(SetupTest, StillLoadingSessionOrAnchorsHoldSilently) {
    struct Case {
        const char* what;
        LoadingState session;
        LoadingState anchors;
        bool puzzleAnchorKnown;
        bool ready;
    } cases[] = {
        {"session loading", LoadingState::loading, LoadingState::complete, false, false},
        {"session loaded one", LoadingState::loadedOne, LoadingState::complete, false, false},
        {"anchors loading", LoadingState::complete, LoadingState::loading, false, false},
        {"anchors loading but the puzzle anchor is there", LoadingState::complete, LoadingState::loading, true, true},
        {"one anchor loaded", LoadingState::complete, LoadingState::loadedOne, false, true},
    };
    // Session and anchors follow different rules. One loaded item still holds the session, but one
    // loaded anchor is enough for the anchors, and so is a known puzzle anchor while the rest are
    // loading.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedPlatform sim;
        engine::log::Capture log;
        StartupWorld game;
        game.state().sessionModel.loadingState = c.session;
        game.state().anchorModel.loading = c.anchors;
        // The presence of the key is what counts; the anchor stored under it may be null.
        if (c.puzzleAnchorKnown) game.state().anchorModel.anchors["PuzzleAnchor"] = nullptr;
        game.frames(6);
        EXPECT_EQ(game.finished(), c.ready);
        EXPECT_FALSE(game.tip->object().activeSelf());
        // Waiting for a load is the normal course, so it neither shows the panel nor logs a
        // warning, unlike a load that ended in error.
        EXPECT_EQ(log.count(engine::log::Level::Warning), 0u);
    }
}

TEST_F(SetupTest, HandlersRegisterInStartUpOrderAndDestroyingSetupClearsTheBus) {
    SimulatedPlatform sim;
    engine::log::Capture quiet;
    auto game = std::make_unique<StartupWorld>();
    game->frames(3);
    ASSERT_TRUE(game->finished());
    // The order every command reaches them in.
    EXPECT_EQ(Dispatcher::HandlerClasses(),
              (std::vector<std::string>{"CustomPuzzleLoader", "LanguageService", "GameModeService",
                                        "ActiveLevelService", "MenuService", "EditorService", "SettingsService",
                                        "RecalibrationService", "VolumeService", "MixedRealityCamService",
                                        "UndoService", "PuzzleSongService", "SaveFileService", "ResetService",
                                        "SceneService"}));

    Dispatcher::Dispatch(SetGameModeAction(Mode::editor, false));
    EXPECT_EQ(game->state().gameState.mode(), Mode::editor);
    EXPECT_TRUE(game->state().input.transformEnabled());

    // The editor resets first, then the undo service empties both stacks.
    auto& undo = game->state().undoModel;
    // Two logged actions put two entries on the undo stack. Undoing once moves the latest to the
    // redo stack, which leaves one on each, so the reset that follows has something to empty on
    // both sides.
    Dispatcher::Dispatch(LogEditorActionAction(std::make_shared<Tessorin::EditorAction>(Tessorin::EditorAction::Type::AddGridCell)));
    Dispatcher::Dispatch(LogEditorActionAction(std::make_shared<Tessorin::EditorAction>(Tessorin::EditorAction::Type::AddSegment)));
    Dispatcher::Dispatch(EditorUndoAction());
    EXPECT_EQ(undo.undoActions.size(), 1u);
    EXPECT_EQ(undo.redoActions.size(), 1u);
    Dispatcher::Dispatch(ResetEditorAction(true, true));
    EXPECT_FALSE(undo.HasUndoableActions());
    EXPECT_TRUE(undo.redoActions.empty());

    // The frame after this carries out the destruction. The State goes with Setup, so the undo
    // reference taken above must not be used any more.
    game->setup->object().destroy();
    game->frame();
    EXPECT_EQ(Dispatcher::Count(), 0u);
    EXPECT_EQ(Analytics::Count(), 0u);
    EXPECT_EQ(State::instance(), nullptr);
}

TEST_F(SetupTest, AMissingSceneReferenceStopsStartUpBeforeTheCreationListNamingEachOne) {
    SimulatedPlatform sim;
    engine::log::Capture log;
    StartupWorld game([](::Setup& s) {
        s._grid = nullptr;
        s._stateDebugger = nullptr;
    });
    EXPECT_TRUE(game.setup->failed());
    // The missing references are found before the first object is created, so there is no State,
    // handler or tracker to take down again.
    EXPECT_EQ(game.setup->state(), nullptr);
    EXPECT_EQ(State::instance(), nullptr);
    EXPECT_EQ(Dispatcher::Count(), 0u);
    EXPECT_EQ(Analytics::Count(), 0u);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Setup] Scene reference missing: _grid"));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Setup] Scene reference missing: _stateDebugger"));
    // Two errors name the missing references and one more is logged besides them. Checking the
    // count also shows that no intact reference is reported.
    EXPECT_EQ(log.count(engine::log::Level::Error), 3u);
    // Later frames must not try the creation again after it has failed.
    game.frames(5);
    EXPECT_EQ(game.setup->state(), nullptr);
}

TEST_F(SetupTest, ASceneServiceLostBeforeTheSecondWaveStopsStartUpThere) {
    SimulatedPlatform sim;
    engine::log::Capture log;
    StartupWorld game;
    ASSERT_FALSE(game.setup->failed());
    // The reference was intact during creation, so start-up got past the first check. The loss can
    // be noticed only when the references are checked again before the second wave.
    game.intro->object().destroy();
    // One frame more than a ready run takes, so the second wave would have started by the end of
    // it.
    game.frames(4);
    EXPECT_TRUE(game.setup->failed());
    EXPECT_FALSE(game.finished());
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Setup] Scene reference missing: _introService"));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Setup] Start-up stopped before the second wave"));
}

TEST_F(SetupTest, DestroyingSetupLeavesNoProgressOfItsRunBehind) {
    SimulatedPlatform sim;
    engine::log::Capture quiet;
    { StartupWorld first; }  // writes both progress files of slot 0
    auto game = std::make_unique<StartupWorld>();
    // The progress is held statically and exists as soon as the world is constructed. Without this
    // check the final one could pass on progress that was never loaded.
    ASSERT_TRUE(CustomPuzzleProgressSaver::progress().has_value());
    game->setup->object().destroy();
    // The destruction takes effect in this frame, and the static progress must be emptied with it,
    // or a later run could pick it up.
    game->frame();
    EXPECT_FALSE(CustomPuzzleProgressSaver::progress().has_value());
}

// A stage the player has opened gains a puzzle in an update: the start-up unlocks it, as
// the solved puzzles before it allow, without a slot being loaded again.
TEST_F(SetupTest, APuzzleAddedToAnOpenedStageIsUnlockedAtStartUp) {
    // Folder and file name have to match what start-up reads for slot 0, as the save is written by
    // hand here and not by an earlier run.
    const std::filesystem::path saves = folder.path() / "cloud" / "data";
    std::filesystem::create_directories(saves);
    // The old save knows two completed puzzles and has no entry for v1_01_duck, which the stage
    // set given below lists as the third.
    ProgressData old{"2.0.0",
                     {{"stage0",
                       "Unlocked",
                       {{"SZZ8DNRENOGG7C9W", "v1_01_letter_l", "Completed", 5, 5},
                        {"XTBTIIWFCCOKQ380", "v1_01_steps", "Completed", 5, 5}}}},
                     {}};
    ASSERT_TRUE(BinarySaver::Save(old, (saves / "0_oculus_full.save").string()));
    SimulatedPlatform sim;
    engine::log::Capture quiet;
    // The stage set is replaced in the callback, before creation matches it against the save.
    StartupWorld game([](::Setup& s) {
        s.dataSet.stageSet = R"({"meta":{"name":"TessorinFull"},"stages":[{"meta":{"name":"One"},
            "levels":["v1_01_letter_l","v1_01_steps","v1_01_duck"]}]})";
    });
    std::shared_ptr<Tessorin::Level> added;
    // Looks the new puzzle up by its id, since the save holds nothing about it.
    ASSERT_TRUE(game.state().mainStageSet->TryGetLevel(std::string("WYQJOHV9ZMBQTBCW"), added));
    EXPECT_EQ(added->progress(), Progress::Unlocked);
    // The count runs from the first puzzle and stops at the new one, which is unlocked but not
    // completed.
    EXPECT_EQ(game.state().mainStageSet->CompletedConsecutiveLevels(), 2);
}

TEST_F(SetupTest, DemoBuildLeavesOutThePuzzleSong) {
    SimulatedPlatform sim;
    engine::log::Capture quiet;
    // The build type decides which handlers are created, so it has to be changed before creation.
    StartupWorld game([](::Setup& s) { s.dataSet.buildType = BuildType::demo; });
    game.frames(3);
    ASSERT_TRUE(game.finished());
    const std::vector<std::string> handlers = Dispatcher::HandlerClasses();
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "PuzzleSongService"), 0);
    // One fewer than the 15 of the full build, so leaving out the song service must not drop any
    // other handler.
    EXPECT_EQ(handlers.size(), 14u);
}

}  // namespace

namespace {

TEST_F(SetupTest, BuildNumberComesFromBuildInfoOrStaysZero) {
    struct Case {
        const char* text;  // nullptr: no BuildInfo resource
        int expected;
    } cases[] = {{"1234", 1234}, {" +56\n", 56}, {"-7", -7}, {"12a", 0}, {"", 0}, {nullptr, 0}};
    // Spaces and a sign around the number are accepted, so " +56\n" gives 56. Trailing letters
    // spoil the whole value: "12a" gives 0 and not 12.
    for (const Case& c : cases) {
        std::filesystem::path root = folder.path() / "resources";
        // Removes the file of the case before. Otherwise the last case, which writes none, would
        // still find one.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        if (c.text) std::ofstream(root / "BuildInfo") << c.text;
        SimulatedPlatform sim;
        engine::log::Capture quiet;
        // The resource roots are set in the callback because the build number is read during
        // creation, and the check below steps no frames.
        StartupWorld game([&](::Setup&) { engine::Resources::setRoots({root}); });
        EXPECT_EQ(game.state().gameState.buildNumber, c.expected) << (c.text ? c.text : "missing");
    }
}

}  // namespace
