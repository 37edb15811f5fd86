// Focus loss stops game time and gives it back when the headset allows; clearing progress
// resets the models and files of the slot and starts the intro again; quitting asks the
// application to end.
#include <gtest/gtest.h>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "flows/focus/GameFocusService.h"
#include "flows/focus/ResetService.h"
#include "core/framework/SceneFinder.h"
#include "core/framework/StaticBehaviour.h"
#include "core/save/PlayerVariableSaver.h"
#include "core/settings/PlayerPrefSaver.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "core/headset/VrUtils.h"
#include "menus/ColorThemeService.h"
#include "menus/IntroService.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "tests/core_save/RecordingTracker.h"
#include "tests/core_save/SaveTestWorld.h"
#include "ui/CameraFader.h"
#include "ui/VrToggle.h"
#include "ui/VrToggleGroup.h"

namespace {

// A simulated headset, a world and one focus service joined to a game state. The service belongs
// to the world; the focus pointer only borrows it.
struct FocusWorld {
    platform::SimulatedPlatform headset;
    engine::World world;
    GameState gameState;
    GameFocusService* focus;
    explicit FocusWorld(platform::HeadsetConfig config = {}) : headset(config) {
        focus = &world.createObject("Focus").addComponent<GameFocusService>();
        focus->Setup(&gameState);
    }
    // The headset goes first, so whatever a test did to it has been reported by the time the world
    // steps.
    void frame() {
        headset->update(0.02f);
        world.step(0.02f);
    }
    // Paused and running each check the focus flag and the time scale together, and they aren't
    // opposites: focus lost while time still runs fails both.
    bool paused() const { return !gameState.hasFocus() && world.clock().timeScale() == 0.0f; }
    bool running() const { return gameState.hasFocus() && world.clock().timeScale() == 1.0f; }
};

}  // namespace

// Walks through the conditions one by one. Taking the headset off raises the first event; losing
// input focus while paused and putting the headset back on raise none; regaining input focus
// raises the second. Time may run again only when nothing is missing any more.
TEST(GameFocusService, HeadsetOffPausesAndOnResumesOnlyWithInputFocus) {
    FocusWorld w;
    int focusEvents = 0;
    auto c = w.gameState.focusChanged.subscribe([&](bool) { ++focusEvents; });
    w.headset->takeOff();
    w.frame();
    EXPECT_TRUE(w.paused());
    EXPECT_EQ(focusEvents, 1);

    w.headset->loseInputFocus();  // pausing again fires nothing but keeps time stopped
    w.frame();
    EXPECT_TRUE(w.paused());
    EXPECT_EQ(focusEvents, 1);

    w.headset->putOn();  // no input focus yet: stays paused
    w.frame();
    EXPECT_TRUE(w.paused());
    w.headset->acquireInputFocus();
    w.frame();
    EXPECT_TRUE(w.running());
    EXPECT_EQ(focusEvents, 2);

    // The headset is on and has input focus here, so tracking is the only thing missing and its
    // return is enough to resume.
    w.headset->loseTracking();
    w.frame();
    EXPECT_TRUE(w.paused());
    w.headset->regainTracking();
    w.frame();
    EXPECT_TRUE(w.running());
}

TEST(GameFocusService, ApplicationFocusAndPauseFollowTheSameRule) {
    FocusWorld w;
    // No frame is stepped in this test: the pause and the resume must take effect within the call
    // itself.
    w.world.sendFocus(false);
    EXPECT_TRUE(w.paused());
    w.world.sendFocus(true);
    EXPECT_TRUE(w.running());
    w.world.sendPause(true);
    EXPECT_TRUE(w.paused());
    w.world.sendPause(false);
    EXPECT_TRUE(w.running());
}

TEST(GameFocusService, WhilePausedPhysicsAndScaledTimeStopButRealTimeRoutinesRun) {
    FocusWorld w;
    w.focus->PauseGame();
    bool realtimeDone = false;
    engine::SceneObject& host = w.world.createObject("Host");
    // Serves only as a component to start the routine on; it is never set up and has no part in
    // the pause.
    auto& b = host.addComponent<GameFocusService>();
    // The flag is passed as a parameter, not captured. The lambda is a temporary that is gone
    // after this statement, and a coroutine resumed later would read its captures from a dead
    // object. Parameters are kept in the coroutine's own frame.
    b.startRoutine([](bool& done) -> engine::Routine {
        co_await engine::wait_realtime(0.05f);
        done = true;
    }(realtimeDone));
    const float before = w.world.clock().time();
    // Five frames of 0.02 s make 0.1 s of real time, twice what the routine waits for, while game
    // time must not move at all.
    for (int i = 0; i < 5; ++i) w.frame();
    EXPECT_EQ(w.world.clock().time(), before);
    EXPECT_TRUE(realtimeDone);
}

namespace {

// A save-test world with everything the reset touches. The savers and the reset service take
// pointers or references to the rest, so the service is made last and released first.
struct ResetWorld : SaveTestWorld {
    TrackerScope analytics;
    CameraFader* fader;
    IntroService* intro;
    Grid* grid;
    PieceCollection* pieces;
    ColorThemeService* themes;
    VrToggleGroup* toggles;
    PlayerPrefSaver prefs{state.settings, state.editorModel};
    std::unique_ptr<PlayerVariableSaver> vars;
    std::unique_ptr<ResetService> reset;

    ResetWorld() {
        world.services().bind<State>(state);  // outlives the world
        engine::SceneObject& scene = world.createObject("Scene");
        fader = &scene.addComponent<CameraFader>();
        fader->Setup(&state.gameState);
        intro = &scene.addComponent<IntroService>();
        grid = &scene.addComponent<Grid>();
        pieces = &scene.addComponent<PieceCollection>();
        themes = &scene.addComponent<ColorThemeService>();
        toggles = &scene.addComponent<VrToggleGroup>();
        for (int i = 0; i < 2; ++i) toggles->AddToggle(&scene.createChild("Tab").addComponent<VrToggle>());
        // The second tab is chosen so that the return to the first one after a reset can be seen.
        toggles->SetActiveToggle(1);
        engine::SceneObject& finderObject = world.createObject("SceneFinder");
        // The finder is switched off while it is being filled in, so its toggle group is already
        // there when it becomes active.
        finderObject.setActive(false);
        finderObject.addComponent<SceneFinder>()._mainToggleGroup = toggles;
        finderObject.setActive(true);
        state.volumeTwo = MakeSet("V", 2, 2);
        vars = std::make_unique<PlayerVariableSaver>(state);
        reset = std::make_unique<ResetService>(state, &prefs, vars.get(), fader, intro, grid, pieces, themes);
    }
    ~ResetWorld() {
        reset.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(0.1f);
    }
};

}  // namespace

// Puts every model into a state that differs from a fresh start, then checks it at three moments:
// right after the command, after the fade-out, and after the fade-in.
TEST(ResetService, ClearingProgressResetsModelsAndFilesAndRunsTheIntroAgain) {
    ResetWorld w;
    for (const auto& stage : w.state.mainStageSet->stages) {
        stage->setProgress(Progress::Completed);
        for (const auto& level : stage->levels) level->setProgress(Progress::Completed);
    }
    // The stages and levels were changed directly, so the set's cached totals have to be marked
    // stale before anything reads them.
    w.state.mainStageSet->MarkCalculatedDataDirty();
    // Writes the completed progress to disk first. Without it, the final look at the file couldn't
    // tell a rewritten file from one that never held progress.
    MainProgressSaver::SaveProgress();
    w.state.settings.showFloorGrid.Set(!w.state.settings.showFloorGrid.Get(), true);
    // The setting has just been flipped, so its opposite is the value it started with.
    const bool floorDefault = !w.state.settings.showFloorGrid.Get();
    w.state.gameState.setMode(Mode::puzzle);
    int gridCleared = 0;
    auto c = w.grid->OnCleared.subscribe([&] { ++gridCleared; });

    Dispatcher::Dispatch(ClearProgressAction());
    // The report goes out at once, before anything is cleared, and so still counts the old
    // progress: 6 of 6 solved, or 1.0.
    ASSERT_EQ(w.analytics.sent().size(), 1u);
    EXPECT_EQ(w.analytics.sent()[0].name, "ClearProgress");
    EXPECT_EQ(w.analytics.sent()[0].properties["puzzlesSolved"], 6);
    EXPECT_EQ(w.analytics.sent()[0].properties["totalPuzzles"], 6);
    EXPECT_EQ(w.analytics.sent()[0].properties["progress"], 1.0f);
    EXPECT_TRUE(w.state.gameState.faded());
    EXPECT_EQ(w.intro->runs(), 0);  // still fading out
    EXPECT_EQ(w.state.gameState.mode(), Mode::puzzle);

    // Twelve steps of 0.1 s outlast the fade-out. The reset itself waits for the dark, which is
    // why the mode was still puzzle just above.
    w.frames(12);
    EXPECT_EQ(w.intro->runs(), 1);
    EXPECT_EQ(w.state.gameState.mode(), Mode::title);
    EXPECT_FALSE(w.state.input.openMenuEnabled());
    EXPECT_EQ(w.state.settings.showFloorGrid.Get(), floorDefault);
    EXPECT_EQ(gridCleared, 1);
    EXPECT_EQ(w.toggles->GetSelected(), w.toggles->toggles()[0].get());
    // Only the first level of the first stage is open in the main set; the second volume follows a
    // different rule.
    EXPECT_EQ(w.Level("S0L0")->progress(), Progress::Unlocked);
    EXPECT_EQ(w.Level("S0L1")->progress(), Progress::Locked);
    EXPECT_EQ(w.Level("S1L0")->progress(), Progress::Locked);
    EXPECT_EQ(w.state.mainStageSet->CompletedLevels(), 0);
    // Volume two: its whole first stage is open again.
    std::shared_ptr<Tessorin::Level> v;
    ASSERT_TRUE(w.state.volumeTwo->TryGetLevel("VS0L1", v));
    EXPECT_EQ(v->progress(), Progress::Unlocked);
    // The file holds the fresh progress.
    std::optional<ProgressData> saved = MainProgressSaver::LoadMainProgress();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SolvedLevels(), 0);
    w.frames(12);
    EXPECT_FALSE(w.state.gameState.faded());  // faded back in
}

// The quit flag belongs to Application and not to this test's world, so it is checked before the
// quit command as well as after it.
TEST(ResetService, QuitAsksTheApplicationToEndAndOtherCommandsDoNothing) {
    ResetWorld w;
    Dispatcher::Dispatch(RecenterAction());
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_TRUE(w.analytics.sent().empty());
    Dispatcher::Dispatch(QuitAction());
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(ResetService, AnEmptyCampaignReportsNoProgressRatherThanNaN) {
    ResetWorld w;
    w.state.mainStageSet = SaveTestWorld::MakeSet("", 0, 0);
    // Called directly, so only the report is made. With no levels the share would be 0 divided by
    // 0, and NaN never compares equal to 0.
    w.reset->TrackReset();
    ASSERT_EQ(w.analytics.sent().size(), 1u);
    EXPECT_EQ(w.analytics.sent()[0].properties["progress"], 0.0f);
}
