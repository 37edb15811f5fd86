// The whole game, headless from an empty data folder: start-up runs to its end in its
// fixed order, progress is loaded once and written back, the game quits, and a second
// start in the same folder finds what the first one saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/pools/ObjectPools.h"
#include "core/save/MainProgressSaver.h"
#include "scene/Setup.h"
#include "core/state/State.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Web.h"
#include "core/headset/VrUtils.h"
#include "core/analytics/Analytics.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/sim/SimulatedPlatform.h"
#include "puzzle/files/CustomPuzzleFiles.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "scene/GameScene.h"
#include "GameRun.h"

namespace fs = std::filesystem;

namespace {

const char* kCustomPuzzle = R"({"meta":{"name":"Mine","id":"MYOWNPUZZLE00001","difficulty":"easy",
  "puzzleFormatVersion":1,"angle":90,"created":"2024-01-02 10:00 AM","author":"me","miniatureType":0},
  "grid":[[0,0,0],[1,0,0]],"pieces":[{"color":"FF0000","segments":[[0,0,0],[1,0,0]]}]})";

}  // namespace

TEST(StartupEndToEnd, StartsQuitsAndStartsAgainWithWhatWasSaved) {
    engine::TempPersistentData data;
    const fs::path saves = data.path() / "cloud" / "data";
    std::string solvedId;
    {
        engine::log::Capture log;
        GameRun game;
        // Creation ran inside Build: progress is loaded already, the files written back.
        EXPECT_TRUE(fs::exists(saves / "0_oculus_full.save"));
        EXPECT_TRUE(fs::exists(saves / "0_oculus_custom.save"));
        EXPECT_TRUE(fs::is_directory(CustomPuzzleFiles::Folder()));
        ASSERT_TRUE(game.untilSetupFinished());
        EXPECT_TRUE(log.contains("[Setup] Application v."));
        EXPECT_EQ(game.state().mainStageSet->stages.Count(), 10);
        EXPECT_EQ(game.state().volumeTwo->stages.Count(), 5);
        EXPECT_EQ(game.state().playtestLevels.levels.size(), 6u);
        EXPECT_EQ(game.state().userModel.userName(), "sim_player");
        EXPECT_EQ(log.count(engine::log::Level::Error), 0u);

        // Every command reaches the services in their start-up order.
        EXPECT_EQ(Dispatcher::HandlerClasses(),
                  (std::vector<std::string>{"CustomPuzzleLoader", "LanguageService", "GameModeService",
                                            "ActiveLevelService", "MenuService", "EditorService", "SettingsService",
                                            "RecalibrationService", "VolumeService", "MixedRealityCamService",
                                            "UndoService", "PuzzleSongService", "SaveFileService", "ResetService",
                                            "SceneService"}));
        EXPECT_EQ(Analytics::Count(), 3u);

        // The pools fill over the next frames; progress was loaded exactly once.
        for (int i = 0; i < 200 && !ObjectPools::I()->loader->HasFinishedLoading(); ++i) game.frame();
        EXPECT_TRUE(ObjectPools::I()->loader->HasFinishedLoading());
        int loads = 0;
        for (const auto& line : log.lines())
            if (line.text.find("Checking progress for savefile 0 ") != std::string::npos) ++loads;
        EXPECT_EQ(loads, 1);

        // Play a little: solve the first puzzle, make a custom one and reload the custom list.
        std::shared_ptr<Tessorin::Level> first;
        ASSERT_TRUE(game.state().mainStageSet->TryGetLevel(0, first));
        solvedId = first->id;
        first->setProgress(Progress::Completed);
        MainProgressSaver::SaveProgress();
        ASSERT_TRUE(CustomPuzzleFiles::Write("Mine", kCustomPuzzle));
        Dispatcher::Dispatch(ReloadCustomPuzzlesAction());
        EXPECT_TRUE(game.state().customLevels.HasLevel("MYOWNPUZZLE00001"));

        Dispatcher::Dispatch(QuitAction());
        EXPECT_TRUE(engine::Application::quitRequested());
    }
    // Quitting and tearing the scene down leaves nothing registered.
    EXPECT_EQ(Dispatcher::Count(), 0u);
    EXPECT_EQ(Analytics::Count(), 0u);
    EXPECT_EQ(State::instance(), nullptr);

    {
        engine::log::Capture log;
        GameRun again;
        ASSERT_TRUE(again.untilSetupFinished());
        std::shared_ptr<Tessorin::Level> first;
        ASSERT_TRUE(again.state().mainStageSet->TryGetLevel(solvedId, first));
        EXPECT_EQ(first->progress(), Progress::Completed);
        EXPECT_TRUE(again.state().customLevels.HasLevel("MYOWNPUZZLE00001"));
        EXPECT_FALSE(log.contains("Could not find main progress"));
    }
}
