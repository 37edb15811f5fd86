// The main road, played: the game starts on the simulated headset and shows the title
// puzzle; the first level of the main campaign is opened, spawns, and a scripted player
// carries every piece onto the grid with a controller (and once with a tracked hand); the
// level completes once, the campaign unlocks by its thresholds, the completion is sent to
// analytics and written, and a restarted game finds it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core_save/RecordingTracker.h"
#include "../play_support/ScriptedPlayer.h"
#include "GameRun.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "engine/core/Log.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Resources.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"
#include "play/PuzzleLoader.h"
#include "puzzle/Loading.h"
#include "puzzle/StageSetParser.h"

namespace {

// The first level of the main campaign as its file says: the stage set's first stage's
// first puzzle name, read straight from the packaged resources.
std::shared_ptr<Tessorin::Level> FirstCampaignDocument() {
    const engine::Json set = engine::Json::parse(engine::Resources::loadText("StageSets/MainStageSet").value_or("{}"));
    const std::string name = set.at("stages").at(0).at("levels").at(0).get<std::string>();
    std::shared_ptr<Tessorin::Level> level;
    Tessorin::StageSetParser parser;
    parser.LevelFromJson(Loading::LoadPuzzleJsonIntoString(name), level);
    return level;
}

struct Solve {
    int completions = 0;
    int placed = 0;
    std::shared_ptr<Tessorin::Level> level;
};

// Opens the campaign's first level, waits for its spawn, and solves it.
Solve OpenAndSolve(GameRun& game, ScriptedPlayer::Input input, const Tessorin::Level& document) {
    Solve s;
    State& state = game.state();
    EXPECT_TRUE(state.mainStageSet->TryGetLevel(document.id, s.level));
    if (!s.level) return s;
    auto completed = state.activeLevel.onActiveLevelCompleted.subscribe([&] { ++s.completions; });
    Dispatcher::Dispatch(OpenLevelAction(s.level));
    PuzzleLoader& loader = *game.scene.setup->_puzzleLoader;
    for (int i = 0; i < 72 * 10 && (loader.IsLoadingPuzzle() || game.scene.grid->Count() == 0); ++i) game.frame();
    EXPECT_FALSE(loader.IsLoadingPuzzle());
    EXPECT_EQ(game.scene.grid->Count(), document.cells.Count());
    PieceCollection& pieces = *game.scene.setup->_pieceCollection;
    EXPECT_EQ(pieces.Count(), document.pieces.Count());
    EXPECT_EQ(pieces.CountOnGrid(), 0);

    ScriptedPlayer::Options options;
    options.input = input;
    options.frameSeconds = GameRun::FrameSeconds;
    ScriptedPlayer player(game.platform.headset(), [&] { game.frame(); }, options);
    s.placed = player.Solve(document, pieces);
    completed.disconnect();
    return s;
}

}  // namespace

TEST(ScriptedSolve, TheFirstCampaignLevelIsSolvedWithAControllerRecordedAndFoundAfterARestart) {
    engine::TempPersistentData data;
    const std::shared_ptr<Tessorin::Level> document = FirstCampaignDocument();
    ASSERT_TRUE(document);
    std::string nextStageLevel;
    {
        engine::log::Capture log;
        GameRun game;
        ASSERT_TRUE(game.untilSetupFinished());
        for (int i = 0; i < 72 * 3; ++i) game.frame();
        // The title puzzle stands in front of the player, in the title mode.
        State& state = game.state();
        ASSERT_TRUE(state.activeLevel.level());
        EXPECT_EQ(state.activeLevel.level()->levelName.rfind("intro", 0), 0u) << state.activeLevel.level()->levelName;
        EXPECT_EQ(state.gameState.mode(), Mode::title);
        EXPECT_GT(game.scene.grid->Count(), 0);
        EXPECT_TRUE(log.contains("[PuzzleLoader] Spawned intro_full_EN: "));

        // All but one of the completions the second stage asks for, made earlier.
        Tessorin::StageSet& set = *state.mainStageSet;
        ASSERT_GE(set.stages.Count(), 3);
        const auto first = set.stages.Get(0), second = set.stages.Get(1);
        ASSERT_GE(first->levels.Count(), second->minPuzzlesToUnlock);
        ASSERT_GE(second->minPuzzlesToUnlock, 2);
        // Earlier play opened the whole first stage (its first solve does) and solved these.
        for (const auto& level : first->levels) level->setProgress(Progress::Unlocked);
        for (int i = 1; i < second->minPuzzlesToUnlock; ++i) first->levels.Get(i)->setProgress(Progress::Completed);
        set.MarkCalculatedDataDirty();
        EXPECT_EQ(second->progress(), Progress::Locked);
        nextStageLevel = second->levels.Get(0)->id;

        TrackerScope analytics;
        const Solve s = OpenAndSolve(game, ScriptedPlayer::Input::Controllers, *document);
        EXPECT_EQ(state.gameState.mode(), Mode::puzzle);
        EXPECT_EQ(s.placed, document->pieces.Count());
        EXPECT_EQ(s.completions, 1);
        ASSERT_TRUE(s.level);
        EXPECT_EQ(s.level->progress(), Progress::Completed);
        EXPECT_GT(s.level->completionTime, 0.0f);
        EXPECT_FLOAT_EQ(s.level->completionTime, s.level->timeSpent);

        // Each stage is unlocked exactly when the set's completed count reaches its threshold.
        set.MarkCalculatedDataDirty();
        const int completed = set.CompletedLevels();
        EXPECT_EQ(completed, second->minPuzzlesToUnlock);
        for (const auto& stage : set.stages) {
            const bool open = completed >= stage->minPuzzlesToUnlock;
            EXPECT_EQ(stage->progress() != Progress::Locked, open) << stage->stageName;
            for (const auto& level : stage->levels)
                EXPECT_EQ(level->progress() != Progress::Locked, open) << stage->stageName << " " << level->levelName;
        }
        EXPECT_TRUE(second->unlockedDuringGameplay);

        int finished = 0;
        for (const auto& e : analytics.sent())
            if (e.name == "FinishedLevel") {
                ++finished;
                EXPECT_EQ(e.properties.at("puzzleName"), document->levelName);
                EXPECT_EQ(e.properties.at("levelStage"), "0." + std::to_string(s.level->index));
                EXPECT_EQ(e.properties.at("pieces"), document->pieces.Count());
                // The last piece counts as placed only after the completion it caused.
                EXPECT_EQ(e.properties.at("piecesPlaced"), document->pieces.Count() - 1);
            }
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
    }
    {
        GameRun again;
        ASSERT_TRUE(again.untilSetupFinished());
        std::shared_ptr<Tessorin::Level> solved, next;
        ASSERT_TRUE(again.state().mainStageSet->TryGetLevel(document->id, solved));
        EXPECT_EQ(solved->progress(), Progress::Completed);
        ASSERT_TRUE(again.state().mainStageSet->TryGetLevel(nextStageLevel, next));
        EXPECT_NE(next->progress(), Progress::Locked);
    }
}

TEST(ScriptedSolve, TheFirstCampaignLevelIsSolvedWithATrackedHandsPinch) {
    engine::TempPersistentData data;
    const std::shared_ptr<Tessorin::Level> document = FirstCampaignDocument();
    ASSERT_TRUE(document);
    GameRun game;
    game.platform.headset().useHands();
    for (platform::Side side : {platform::Side::Left, platform::Side::Right}) game.platform.headset().setHandTracked(side, true);
    ASSERT_TRUE(game.untilSetupFinished());
    EXPECT_EQ(game.state().gameState.mode(), Mode::title);
    const Solve s = OpenAndSolve(game, ScriptedPlayer::Input::Hands, *document);
    EXPECT_EQ(game.state().gameState.mode(), Mode::puzzle);
    EXPECT_EQ(s.placed, document->pieces.Count());
    EXPECT_EQ(s.completions, 1);
    ASSERT_TRUE(s.level);
    EXPECT_EQ(s.level->progress(), Progress::Completed);
}
