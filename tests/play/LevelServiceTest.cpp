// Opening and completing levels, game modes and the built-in puzzles: what happens inside
// OPEN_LEVEL and half a second later, what a completed grid records for each kind of
// level, stage unlocking by threshold, leaving an unsolved level, the mode switches and
// the title and credits puzzles.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LevelWorld.h"
#include "core/analytics/Analytics.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/localisation/Localisation.h"
#include "core/puzzle/StageSet.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Rotation.h"
#include "play/ActiveLevelService.h"
#include "play/GameModeService.h"
#include "play/StaticPuzzleLoader.h"

using Tessorin::Category;

namespace {

// Keeps the events in the order they were sent, so a test can check how many came as well as what
// they carried. An event sent without parameters is stored with a null Json, so it still counts in
// sent.
struct Recorder : IAnalyticsTracker {
    std::vector<std::pair<std::string, engine::Json>> sent;
    void TrackEvent(std::string_view name) override { sent.emplace_back(std::string(name), nullptr); }
    void TrackEvent(std::string_view name, const engine::Json& p) override { sent.emplace_back(std::string(name), p); }
    // Copies the payloads of the events with exactly this name, in sending order. The result is a
    // snapshot: events sent later do not show in it, so a test that goes on playing has to ask
    // again.
    std::vector<engine::Json> named(const std::string& name) const {
        std::vector<engine::Json> out;
        for (const auto& [n, p] : sent)
            if (n == name) out.push_back(p);
        return out;
    }
};

// A campaign of two stages, three levels and two (the second opens at two completions),
// served by the game-mode and level services as start-up makes them.
struct Campaign : LevelWorld {
    std::shared_ptr<Recorder> analytics = std::make_shared<Recorder>();
    std::shared_ptr<Tessorin::StageSet> set = std::make_shared<Tessorin::StageSet>();
    std::vector<std::shared_ptr<Tessorin::Level>> levels;
    // Both services are built from members of LevelWorld. The base is constructed before them and
    // destroyed after them, so the state, grid and loader are there for their whole life.
    GameModeService modes{state, loader};
    ActiveLevelService service{loader, grid, state};
    int completions = 0, opened = 0;

    Campaign() {
        Analytics::Subscribe(analytics);
        set->name = "VolumeOne";
        const int sizes[] = {3, 2};
        for (int s = 0; s < 2; ++s) {
            auto stage = std::make_shared<Tessorin::Stage>();
            stage->index = s;
            stage->stageName = "Stage" + std::to_string(s);
            stage->minPuzzlesToUnlock = s == 0 ? 0 : 2;
            for (int l = 0; l < sizes[s]; ++l) {
                // Names carry stage and level, and row() uses the name as the id too, so each id
                // is unique within the set. In the flat list, indices 0 to 2 are L00, L01 and L02
                // of the first stage, and 3 and 4 are L10 and L11 of the second.
                auto level = row(2, 2, "L" + std::to_string(s) + std::to_string(l));
                level->index = l;
                // The text made by row() names no category, so campaign levels get theirs here.
                // The FinishedLevel check reads it back as "main".
                level->category = Category::main;
                stage->levels.Add(level, level->id);
                levels.push_back(level);
            }
            set->stages.Add(stage, stage->stageName);
        }
        // Runs once both stages are in the set and before the state gets it, so whatever reads the
        // main stage set finds it filled and with its first part unlocked.
        set->UnlockFirst();
        set->MarkCalculatedDataDirty();
        state.mainStageSet = set;
        // Starting in the title lets a test see the switch to puzzle mode that an opened level
        // brings.
        state.gameState.setMode(Mode::title);
        // The two lambdas hold this, so a Campaign has to stay where it was constructed.
        state.activeLevel.onActiveLevelCompleted.subscribe([this] { ++completions; });
        state.activeLevel.onLevelOpened.subscribe([this] { ++opened; });
    }
    // Analytics is reached through static calls and would otherwise keep this recorder. Several
    // tests build one Campaign after another in a loop, and each should hear only its own events.
    ~Campaign() { Analytics::Clear(); }

    Tessorin::Stage& stage(int i) { return *set->stages.Get(i); }
    // Opens `level` spawned solved at once: its spawn's closing check completes the grid.
    void solve(const std::shared_ptr<Tessorin::Level>& level) {
        auto options = std::make_shared<LoadOptions>();
        options->spawnSolved = true;
        // With both durations at zero the 40 frames below are enough: at 1/60 s they make 0.67 s,
        // of which 0.5 s go by before the level counts as opened, leaving about ten frames for two
        // cells and two pieces.
        options->gridSpawnDuration = options->piecesSpawnDuration = 0;
        Dispatcher::Dispatch(OpenLevelWithOptionsAction(level, options));
        frames(40);
    }
};

}  // namespace

// Four separate signals write into one list, so the test checks their order relative to each other
// and not just that each one came.
TEST(OpeningALevel, InsideTheCommandTheSetLevelModeAndStageChangeAndHalfASecondLaterItIsOpened) {
    Campaign c;
    const auto& level = c.levels[1];
    std::vector<std::string> order;
    c.state.activeLevel.onActiveStageSetChanged.subscribe([&] { order.push_back("set"); });
    c.state.gameState.modeChanged.subscribe([&](Mode m) { order.push_back(std::string(ToString(m))); });
    c.state.activeLevel.onActiveStageChanged.subscribe([&] { order.push_back("stage"); });
    c.grid->OnCleared.subscribe([&] { order.push_back("cleared"); });
    // Empties the active stage set so that the open has one to change, otherwise "set" might not
    // be announced. The clear on the next line drops whatever this reset itself put into the list.
    c.state.activeLevel.setStageSet(nullptr);
    order.clear();
    Dispatcher::Dispatch(OpenLevelAction(level));
    // No frame has run since Dispatch, so all four entries came from inside the command.
    EXPECT_EQ(order, (std::vector<std::string>{"set", "puzzle", "stage", "cleared"}));
    EXPECT_EQ(c.state.activeLevel.level(), level);
    EXPECT_EQ(c.state.activeLevel.stage().get(), &c.stage(0));
    EXPECT_TRUE(c.loader->IsLoadingPuzzle());
    // Opened after 0.5 s of game time, when the first cell appears.
    c.frames(29);
    // 29 frames are 0.483 s, just short of the half second. Two more make 0.517 s, which leaves
    // room for rounding in the summed frame times.
    EXPECT_EQ(c.opened, 0);
    EXPECT_EQ(c.grid->Count(), 0);
    c.frames(2);
    EXPECT_EQ(c.opened, 1);
    c.frames(2);
    EXPECT_EQ(c.grid->Count(), 1);
}

TEST(OpeningALevel, WithoutALevelTheCommandIsIgnoredWithALine) {
    Campaign c;
    // Captured from here on, after the fixture is built, so that the lines come from the two
    // commands below.
    engine::log::Capture log;
    Dispatcher::Dispatch(OpenLevelAction(nullptr));
    Dispatcher::Dispatch(OpenLevelWithOptionsAction(nullptr, nullptr));
    // A full second, twice the opening delay, so an opening that had been scheduled in spite of
    // the missing level would show in opened.
    c.frames(60);
    EXPECT_TRUE(log.contains("[ActiveLevelService] OPEN_LEVEL without a level, ignored"));
    EXPECT_TRUE(log.contains("[ActiveLevelService] OPEN_LEVEL_WITH_OPTIONS without a level, ignored"));
    EXPECT_EQ(c.state.activeLevel.level(), nullptr);
    EXPECT_EQ(c.opened, 0);
}

TEST(OpeningALevel, AnOpenDuringAnotherCancelsItsSpawnButBothAnnounceTheirOpening) {
    Campaign c;
    int cancelled = 0;
    c.loader->LoadingCancelled.subscribe([&] { ++cancelled; });
    Dispatcher::Dispatch(OpenLevelAction(c.levels[0]));
    // 40 frames are 0.67 s, so the first opening has been announced by the time the second command
    // comes. The second needs its own half second, which fits well into the next 120 frames and
    // brings opened to 2.
    c.frames(40);
    Dispatcher::Dispatch(OpenLevelAction(c.levels[1]));
    c.frames(120);
    EXPECT_EQ(cancelled, 0);  // the second open clears the first's spawn before its own
    EXPECT_EQ(c.opened, 2);
    EXPECT_EQ(c.state.activeLevel.level(), c.levels[1]);
}

TEST(CompletingALevel, CampaignSolvesUnlockByThresholdWriteAndReport) {
    Campaign c;
    c.solve(c.levels[0]);
    EXPECT_EQ(c.completions, 1);
    EXPECT_EQ(c.levels[0]->progress(), Progress::Completed);
    // A level solved in one go takes over the time played so far as its completion time.
    EXPECT_FLOAT_EQ(c.levels[0]->completionTime, c.levels[0]->timeSpent);
    // The first stage's first solve opens the whole stage and flags it; the second stage waits.
    EXPECT_TRUE(c.stage(0).unlockedDuringGameplay);
    EXPECT_EQ(c.levels[2]->progress(), Progress::Unlocked);
    // One completion is below this stage's threshold of two, so the stage and its levels stay
    // locked.
    EXPECT_EQ(c.stage(1).progress(), Progress::Locked);
    EXPECT_EQ(c.levels[3]->progress(), Progress::Locked);

    c.solve(c.levels[1]);
    // The second completion reaches the threshold, and both levels of the stage open together,
    // unlike a chain where each level opens the next.
    EXPECT_EQ(c.stage(1).progress(), Progress::Unlocked);
    EXPECT_TRUE(c.stage(1).unlockedDuringGameplay);
    EXPECT_EQ(c.levels[3]->progress(), Progress::Unlocked);
    EXPECT_EQ(c.levels[4]->progress(), Progress::Unlocked);

    const auto finished = c.analytics->named("FinishedLevel");
    ASSERT_EQ(finished.size(), 2u);
    // Stage index, a dot, then the level's index within that stage, both counted from zero: the
    // second level of the first stage gives 0.1.
    EXPECT_EQ(finished[1].at("levelStage"), "0.1");
    EXPECT_EQ(finished[1].at("puzzleName"), "L01");
    EXPECT_EQ(finished[1].at("category"), "main");
    EXPECT_EQ(finished[1].at("pieces"), 2);
    EXPECT_EQ(finished[1].at("difficulty"), "/");

    // The last solve completes the stages, then the set.
    std::vector<std::string> order;
    // The loop below also completes the first stage, through L02, but only the second stage is
    // listened to. The list therefore gets one "stage" entry, and the filter keeps out other
    // progress changes such as an unlock.
    c.stage(1).ProgressChanged.subscribe([&](Progress p) {
        if (p == Progress::Completed) order.push_back("stage");
    });
    c.set->OnCompletedAllLevels.subscribe([&] { order.push_back("set"); });
    // L02 finishes the first stage, L10 leaves the second half done, and L11 finishes both the
    // second stage and the set. The set must be announced after the stage that completes it.
    for (int i : {2, 3, 4}) c.solve(c.levels[static_cast<std::size_t>(i)]);
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "set"}));
    // Two solves above and three in the loop: each of the five levels is counted once.
    EXPECT_EQ(c.completions, 5);
}

TEST(CompletingALevel, SolvedTitleEditorEmptyAndAlreadySolvedGridsRecordNothing) {
    struct Case {
        const char* name;
        Mode mode;
        int cells;
        bool alreadySolved;
    };
    for (const Case& k : {Case{"title", Mode::title, 2, false}, Case{"editor", Mode::editor, 2, false},
                          Case{"no cells", Mode::puzzle, 0, false}, Case{"solved before", Mode::puzzle, 2, true}}) {
        Campaign c;
        auto level = c.row(k.cells, k.cells, "Other");
        // Marked completed before the level becomes the active one, as it would be when a player
        // returns to a puzzle solved earlier.
        if (k.alreadySolved) level->setProgress(Progress::Completed);
        c.state.gameState.setMode(k.mode);
        c.state.activeLevel.setLevel(level);
        c.grid->OnGridComplete.fire();
        c.grid->CheckIfGridComplete();
        EXPECT_EQ(c.completions, 0) << k.name;
        // One comparison covers both directions: a level that was completed beforehand stays so,
        // and the others must not become completed.
        EXPECT_EQ(level->progress() == Progress::Completed, k.alreadySolved) << k.name;
        EXPECT_TRUE(c.analytics->sent.empty()) << k.name;
    }
}

TEST(CompletingALevel, AReopenedSolvedLevelSpawnsSolvedAndIsNotRecordedAgain) {
    Campaign c;
    c.solve(c.levels[0]);
    // The open below carries no options, unlike solve(), so the solved spawn has to come from this
    // setting.
    c.state.settings.solvedSpawn.Set(true, false);
    Dispatcher::Dispatch(OpenLevelAction(c.levels[0]));
    // 200 frames are 3.3 s, long enough for a spawn at the normal durations, since solve() set
    // them to zero only for its own open.
    c.frames(200);
    EXPECT_TRUE(c.grid->GridIsComplete());
    // The grid is complete for the second time, yet the count still holds only the first solve.
    EXPECT_EQ(c.completions, 1);
}

// None of these levels belongs to the stage set. All are completed and counted alike; the category
// decides whether an event goes out, under which name and with what in it.
TEST(CompletingALevel, LevelsOutsideTheCampaignByCategory) {
    struct Case {
        Category category;
        const char* event;  // none when empty
    };
    for (const Case& k : {Case{Category::daily, ""}, Case{Category::custom, "FinishedCustomLevel"},
                          Case{Category::playtest, "FinishedLevel"}}) {
        Campaign c;
        c.state.userModel.setUserName("me");
        auto level = c.row(2, 2, "Own");
        level->category = k.category;
        // The author matches the user name set above, which is what makes playerIsAuthor true in
        // the custom case.
        level->author = "me";
        c.solve(level);
        EXPECT_EQ(level->progress(), Progress::Completed);
        EXPECT_EQ(c.completions, 1);
        // Counts every event sent, not just those with the expected name, so an extra one fails
        // too. It has to be an ASSERT because the first entry is read below.
        ASSERT_EQ(c.analytics->sent.size(), std::string(k.event).empty() ? 0u : 1u);
        if (!c.analytics->sent.empty()) {
            EXPECT_EQ(c.analytics->sent[0].first, k.event);
            if (k.category == Category::custom) {
                EXPECT_EQ(c.analytics->sent[0].second.at("playerIsAuthor"), true);
            } else {
                // A playtest solve shares its event name with the campaign, and the prefix on the
                // puzzle name tells the two apart.
                EXPECT_EQ(c.analytics->sent[0].second.at("puzzleName"), "PLAYTEST_Own");
            }
        }
    }
}

TEST(LeavingALevel, AnUnsolvedCampaignLevelLeftForTheSameVolumeGetsItsTimeAndAnEvent) {
    Campaign c;
    Dispatcher::Dispatch(OpenLevelAction(c.levels[2]));
    c.frames(30 + 120);  // opened after 0.5 s, then two seconds of play
    Dispatcher::Dispatch(OpenLevelAction(c.levels[1]));
    // Play time runs from the opening and not from the command: 150 frames are 2.5 s, of which 2.0
    // s count. The tolerance of 0.05 s allows for three frames.
    EXPECT_NEAR(c.levels[2]->timeSpent, 2.0f, 0.05f);
    const auto closed = c.analytics->named("ClosedUnfinishedLevel");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].at("levelStage"), "0.2");
    // The event carries whole seconds, while timeSpent on the level keeps its fraction.
    EXPECT_EQ(closed[0].at("timeSpent"), 2);
    EXPECT_EQ(closed[0].at("timeSpentFormatted"), "0:00:02");

    // Leaving for a custom puzzle adds nothing.
    c.frames(120);
    Dispatcher::Dispatch(OpenLevelAction(c.row(2, 2, "Custom")));
    // L01 was active for 120 frames, about 1.5 s of them after its opening, and still keeps a time
    // of 0. The event count below stays at the one sent for L02.
    EXPECT_FLOAT_EQ(c.levels[1]->timeSpent, 0);
    EXPECT_EQ(c.analytics->named("ClosedUnfinishedLevel").size(), 1u);
}

TEST(GameModes, ARealPuzzleLeavesTheTitleTheBuiltInOnesDoNot) {
    // The names differ in upper and lower case and in what follows the first word, so a comparison
    // with one fixed name would not pass all three.
    for (const char* name : {"intro_full_EN", "Intro Fill", "CREDITS2"}) {
        Campaign c;
        c.state.activeLevel.setLevel(c.row(1, 1, name));
        EXPECT_EQ(c.state.gameState.mode(), Mode::title) << name;
    }
    // A fresh Campaign, because the mode has to start at title again.
    Campaign c;
    c.state.activeLevel.setLevel(c.row(1, 1, "Boat"));
    EXPECT_EQ(c.state.gameState.mode(), Mode::puzzle);
}

TEST(GameModes, AModeThatWaitsForTheSpawnComesWithItsEnd) {
    Campaign c;
    // Spawned through the loader alone. No level is set as active, so the mode stays at title
    // until the waiting command takes effect.
    c.loader->SpawnPuzzle(c.row(4, 2, "Intro"));
    Dispatcher::Dispatch(SetGameModeAction(Mode::editor, true));
    // The command has returned without switching. The new mode is held back until the loader has
    // finished.
    EXPECT_EQ(c.state.gameState.mode(), Mode::title);
    c.frames(200);
    EXPECT_EQ(c.state.gameState.mode(), Mode::editor);
    // The event goes out once for the whole switch, not once for the request and again when the
    // mode changes.
    EXPECT_EQ(c.analytics->named("startedCreatingPuzzle").size(), 1u);
    Dispatcher::Dispatch(SetGameModeAction(Mode::title, true));  // nothing loading: at once
    EXPECT_EQ(c.state.gameState.mode(), Mode::title);
}

TEST(BuiltInPuzzles, TheTitlePuzzleSpawnsInThePlayersLanguageAndFollowsItInTheTitleOnly) {
    Campaign c;
    StaticPuzzleLoader title(c.loader, c.state.activeLevel, c.state.gameState, c.position);
    int callbacks = 0;
    title.LoadTitlePuzzle([&] { ++callbacks; });
    c.frames(600);  // at most one cell or piece a frame
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(c.state.activeLevel.level()->levelName, "intro_full_EN");
    // The title puzzle became the active level, which would switch to puzzle mode for an ordinary
    // name.
    EXPECT_EQ(c.state.gameState.mode(), Mode::title);
    EXPECT_GT(c.grid->Count(), 0);
    EXPECT_LT(engine::angle(c.grid->transform().localRotation(), StaticPuzzleLoader::GetRot()), 0.01f);

    Localisation::setLanguage(Language::Japanese);
    // No frame runs between the language change and this check, so the level is exchanged inside
    // setLanguage.
    EXPECT_EQ(c.state.activeLevel.level()->levelName, "intro_full_JA");
    Localisation::setLanguage(Language::ChineseSimplified);
    const auto zh = c.state.activeLevel.level();
    Localisation::setLanguage(Language::ChineseTraditional);  // the same file
    // Compares the pointers, so reading the same text into a new level would fail here. The title
    // must not spawn again when the file does not change.
    EXPECT_EQ(c.state.activeLevel.level(), zh);

    c.state.gameState.setMode(Mode::puzzle);
    Localisation::setLanguage(Language::Korean);
    // Outside the title a change of language leaves the active level alone, so a player's puzzle
    // is not replaced by the title.
    EXPECT_EQ(c.state.activeLevel.level(), zh);
}

TEST(BuiltInPuzzles, APuzzleThatDoesNotReadSaysWhichAndStillCallsBack) {
    Campaign c;
    StaticPuzzleLoader title(c.loader, c.state.activeLevel, c.state.gameState, c.position);
    // The roots are static and later tests read their puzzles through them. They are put back
    // straight after the load, before anything is checked.
    const auto roots = engine::Resources::roots();
    engine::Resources::setRoots({std::filesystem::temp_directory_path() / "no-such-resources"});
    engine::log::Capture log;
    int callbacks = 0;
    title.LoadCreditsPuzzle([&] { ++callbacks; });
    engine::Resources::setRoots(roots);
    // The callback comes although nothing could be spawned, and without a frame having run, so
    // code that waits for it is not left hanging.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[StaticPuzzleLoader] Could not show the built-in puzzle credits2"));
}

TEST(BuiltInPuzzles, TheGridFacesTheMenuAndAMenuStraightAboveGivesTheBareQuarterTurns) {
    Campaign c;
    SceneFinder* finder = SceneFinder::I();
    // Straight above, the horizontal direction from the centre to the menu has zero length and
    // gives no heading. Only the fixed 270 degrees remain.
    finder->vrui()->transform().setPosition(c.puzzleCenter.transform().position() + engine::Vector3(0, 1, 0));
    EXPECT_LT(engine::angle(StaticPuzzleLoader::GetRot(), engine::euler(0, 270, 0)), 0.01f);
    // The menu is now along +x, a heading of 90 degrees. Its height of 0.5 does not tilt the
    // result, and 90 + 270 comes to a full turn.
    finder->vrui()->transform().setPosition(c.puzzleCenter.transform().position() + engine::Vector3(1, 0.5f, 0));
    EXPECT_LT(engine::angle(StaticPuzzleLoader::GetRot(), engine::euler(0, 90 + 270, 0)), 0.01f);
}
