/*
 * Two paths meet in the shared `_state.activeLevel`: the open commands end in `_LoadLevel`, which
 * swaps the level, and the grid's completion ends in `OnGridCompletion`, which settles the level
 * that is open. `_timePuzzleOpened` links them, since play time is added to the level from that
 * stamp. The stage set has to be chosen before the load routine runs, as the routine looks the
 * stage up in it. On completion, progress is changed first, then saved, then reported, so each
 * step sees the result of the one before.
 */
#include "play/ActiveLevelService.h"

#include <algorithm>
#include <string>

#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"
#include "core/analytics/SessionStats.h"
#include "core/base/Globals.h"
#include "core/base/MathUtil.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/framework/StaticBehaviour.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "core/save/CustomPuzzleProgressSaver.h"
#include "core/save/MainProgressSaver.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "play/Grid.h"
#include "play/PuzzleLoader.h"

namespace {

const char* CategoryName(Tessorin::Category c) {
    switch (c) {
        case Tessorin::Category::main: return "main";
        case Tessorin::Category::playtest: return "playtest";
        case Tessorin::Category::daily: return "daily";
        case Tessorin::Category::custom: return "custom";
    }
    // Reached only by a value outside the four cases, which is then reported as custom.
    return "custom";
}

// The common head of every completion and leaving event.
engine::Json TimeProperties(float seconds) {
    engine::Json p = engine::Json::object();
    p["timeSpent"] = MathUtil::RoundToInt(seconds);
    p["timeSpentFormatted"] = MathUtil::FloatToHoursMinutesSeconds(seconds);
    return p;
}

// The counts are session-wide and `LoadLevel` resets them, so they cover the time since the last
// opening and must be read before another level is opened.
void AddSolveCounts(engine::Json& p, const Tessorin::Level& level) {
    const SessionStats& stats = SessionStats::I();
    p["pieces"] = level.pieces.Count();
    p["piecesPlaced"] = stats.piecesPlacedDuringSolve;
    p["piecesMoved"] = stats.piecesMovedDuringSolve;
    p["piecesRemoved"] = stats.piecesRemovedDuringSolve;
}

// Stage index 2 and level index 5 give "2.5"; the indices are used as stored.
std::string StageAndLevel(int stage, int level) { return std::to_string(stage) + "." + std::to_string(level); }

}  // namespace

// Without a grid there is no completion subscription, but the commands still work.
ActiveLevelService::ActiveLevelService(PuzzleLoader* loader, Grid* grid, State& state)
    : _loader(loader), _grid(grid), _state(state) {
    if (grid) _connections += SubscribeMethod(grid->OnGridComplete, this, &ActiveLevelService::OnGridCompletion);
    Dispatcher::Register(this, &ActiveLevelService::RegisterActions);
}

// Names the same object and method as the registration in the constructor, so no command reaches
// this object after it is gone.
ActiveLevelService::~ActiveLevelService() { Dispatcher::Unregister(this, &ActiveLevelService::RegisterActions); }

// Handles one dispatched command; the constructor is what registers it. Command types not listed
// here are ignored.
void ActiveLevelService::RegisterActions(const ControllerAction& action) {
    GridStyle& style = _state.activeLevel.gridStyle;
    switch (action.type) {
        case ControllerActionType::OPEN_LEVEL: {
            const auto& a = action.As<OpenLevelAction>();
            if (!a.level) {
                engine::log::warning("[ActiveLevelService] OPEN_LEVEL without a level, ignored");
                return;
            }
            LoadLevel(a.level);
            break;
        }
        case ControllerActionType::OPEN_LEVEL_WITH_OPTIONS: {
            const auto& a = action.As<OpenLevelWithOptionsAction>();
            if (!a.level) {
                engine::log::warning("[ActiveLevelService] OPEN_LEVEL_WITH_OPTIONS without a level, ignored");
                return;
            }
            // Missing options mean a plain `LoadOptions{}`, not the solved-spawn and delay values
            // that the one-argument overload works out.
            LoadLevel(a.level, a.options ? *a.options : LoadOptions{});
            break;
        }
        case ControllerActionType::SET_GRID_STYLE: {
            const auto& a = action.As<SetGridStyleAction>();
            style.setEdgeWidth(a.edgeWidth);
            style.setDotSize(a.dotSize);
            style.setFaceOffset(a.faceOffset);
            break;
        }
        case ControllerActionType::SET_GRID_SOLVED_STATE:
            style.setShowGridOnSolved(action.As<SetGridVisibleOnSolveAction>().visible);
            break;
        default: break;
    }
}

void ActiveLevelService::LoadLevel(std::shared_ptr<Tessorin::Level> level) {
    if (!level) return;
    LoadOptions options;
    options.spawnSolved = level->progress() == Progress::Completed && _state.settings.solvedSpawn.Get();
    // The same constant as the wait in `_LoadLevel`, so the spawn delay and the recentring stay
    // matched if it changes.
    options.timeBeforeSpawn = OpenedDelay;
    LoadLevel(std::move(level), std::move(options));
}

void ActiveLevelService::LoadLevel(std::shared_ptr<Tessorin::Level> level, LoadOptions options) {
    if (!level) return;
    // Must come before the routine starts, which reads the active set, and before `level` is moved
    // away below.
    SetActiveStageSet(*level);
    SessionStats::I().ResetSolveStats();
    // The routine takes the level and options by value, so they stay alive across its wait after
    // this call has returned.
    _routines.Start(_LoadLevel(std::move(level), std::move(options)));
}

// The main set is asked first, so a level found in both sets counts as a main one. A level in
// neither clears the set, and completion then goes by its category.
void ActiveLevelService::SetActiveStageSet(const Tessorin::Level& level) {
    ActiveLevel& active = _state.activeLevel;
    if (_state.mainStageSet && _state.mainStageSet->ContainsLevel(&level)) active.setStageSet(_state.mainStageSet);
    else if (_state.volumeTwo && _state.volumeTwo->ContainsLevel(&level)) active.setStageSet(_state.volumeTwo);
    else active.setStageSet(nullptr);
}

engine::Routine ActiveLevelService::_LoadLevel(std::shared_ptr<Tessorin::Level> level, LoadOptions options) {
    // Must run before `setLevel`, because it reads the outgoing level from `active`.
    CheckIfCloseUnfinishedMainLevel();
    ActiveLevel& active = _state.activeLevel;
    active.setLevel(level);
    const auto& set = active.stageSet();
    active.setStage(set ? set->GetStageWithLevel(level.get()) : nullptr);
    if (PuzzleLoader* loader = _loader.get()) {
        loader->ClearPuzzle();
        loader->SpawnPuzzle(level, std::move(options));
    }
    co_await engine::wait_seconds(OpenedDelay);
    // The loader is fetched again after the wait, not kept from above, because it may have gone in
    // the meantime.
    if (PuzzleLoader* loader = _loader.get()) loader->RecenterPuzzle(false);
    // Play time counts from here, so the opening delay is not charged to the player. The stamp is
    // set before the listeners hear of the opening.
    _timePuzzleOpened = Now();
    active.FireLevelOpened();
}

float ActiveLevelService::Now() const { return engine::World::current().clock().time(); }

void ActiveLevelService::CheckIfCloseUnfinishedMainLevel() {
    const ActiveLevel& active = _state.activeLevel;
    const auto& level = active.level();
    if (!level || !active.stageSet() || level->progress() == Progress::Completed) return;
    // Added before either event is sent, as both report `timeSpent`. A level in the set that has
    // no name still gets its time but sends no event.
    UpdateLevelTimeSpent();
    if (active.stageSet()->ContainsLevel(level.get())) {
        if (active.stage() && !level->levelName.empty()) TrackUnsolvedMainPuzzle();
    } else if (level->category == Tessorin::Category::playtest || level->category == Tessorin::Category::daily) {
        TrackUnsolvedPlaytestPuzzle();
    }
}

// Adds the span since the level opened to what earlier openings left: 40 s stored, opened at 100
// and solved at 130 gives 70. The stamp does not move, so a second call for the same opening would
// count the span twice. Completion and closing don't both do so, because closing skips a level
// that is already completed.
void ActiveLevelService::UpdateLevelTimeSpent() {
    if (const auto& level = _state.activeLevel.level()) level->timeSpent += Now() - _timePuzzleOpened;
}

// A level already completed is turned away, so solving it again, or spawning it solved, keeps its
// recorded time and sends no second completion event.
bool ActiveLevelService::ShouldUpdateLevelProgress() const {
    const auto& level = _state.activeLevel.level();
    // A grid without cells reports itself complete; it is no solve.
    const Grid* grid = _grid.get();
    return level && level->progress() != Progress::Completed && _state.gameState.mode() == Mode::puzzle && grid &&
           grid->Count() > 0;
}

void ActiveLevelService::OnGridCompletion() {
    if (!ShouldUpdateLevelProgress()) return;
    UpdateLevelTimeSpent();
    ActiveLevel& active = _state.activeLevel;
    Tessorin::Level& level = *active.level();
    // Set before the checks below, which count completed levels and must include this one.
    level.setProgress(Progress::Completed);
    // The total over all openings of the level, not just the last one.
    level.completionTime = level.timeSpent;
    if (_state.ActiveLevelInActiveStageSet()) {
        // Marked stale before the checks so that they count the level just solved, and the active
        // set once more after them because they can change stage and level progress.
        if (_state.mainStageSet) _state.mainStageSet->MarkCalculatedDataDirty();
        if (_state.volumeTwo) _state.volumeTwo->MarkCalculatedDataDirty();
        CheckStageUnlocked();
        CheckStageCompleted();
        CheckStageSetCompleted();
        active.stageSet()->MarkCalculatedDataDirty();
        MainProgressSaver::SaveProgress();
        // With a testing data set the progress is still saved, but no event is sent and the solved
        // count does not rise.
        if (!_state.dataSet || _state.dataSet->buildType != BuildType::testing) TrackCompletedMainPuzzle();
    } else if (level.category == Tessorin::Category::playtest) {
        CustomPuzzleProgressSaver::SaveProgress();
        TrackCompletedPlaytestPuzzle();
    } else if (level.category == Tessorin::Category::custom) {
        CustomPuzzleProgressSaver::SaveProgress();
        TrackCompletedCustomPuzzle();
    }
    active.FireActiveLevelCompleted();
}

// Opens each stage whose threshold is met: one that needs 10 puzzles is skipped at 9 completed and
// opened at 10. Must run before `CheckStageCompleted`, since the first stage can be set back to
// unlocked here and, if it has a single level, has to end as completed.
void ActiveLevelService::CheckStageUnlocked() {
    const auto& set = _state.activeLevel.stageSet();
    if (!set) return;
    const int completed = set->CompletedLevels();
    for (const auto& stage : set->stages) {
        if (completed < stage->minPuzzlesToUnlock) continue;
        const bool firstWithOneSolved = stage->index == 0 && stage->GetCompletedLevels() == 1;
        // Stages past locked are left alone, so a completed one is not lowered to unlocked. The
        // exception is the first stage while exactly one of its levels is solved, which also gets
        // its `unlockedDuringGameplay` mark that way.
        if (stage->progress() != Progress::Locked && !firstWithOneSolved) continue;
        stage->unlockedDuringGameplay = true;
        stage->setProgress(Progress::Unlocked);
        UnlockAllStageLevels(*stage);
    }
}

// Only locked levels change, so solved ones keep their progress.
void ActiveLevelService::UnlockAllStageLevels(Tessorin::Stage& stage) {
    for (const auto& level : stage.levels)
        if (level->progress() == Progress::Locked) level->setProgress(Progress::Unlocked);
}

void ActiveLevelService::CheckStageCompleted() {
    if (const auto& stage = _state.activeLevel.stage(); stage && stage->AllLevelsCompleted())
        stage->setProgress(Progress::Completed);
}

// Reached only after a newly solved level, so the event fires on the solve that fills the set and
// not on replays.
void ActiveLevelService::CheckStageSetCompleted() {
    if (const auto& set = _state.activeLevel.stageSet(); set && set->CompletedFullStageSet()) set->FireCompletedAllLevels();
}

// Relies on `OnGridCompletion` having set `completionTime`.
void ActiveLevelService::TrackCompletedMainPuzzle() {
    SessionStats::I().IncreasePuzzlesSolved();
    const ActiveLevel& active = _state.activeLevel;
    const Tessorin::Level& level = *active.level();
    const std::string prefix = active.stageSet() && active.stageSet()->name == Globals::VolumeTwo ? "VOL2_" : "";
    engine::Json p = TimeProperties(level.completionTime);
    p["puzzleName"] = level.levelName;
    // Stage index 2 and level index 4 give "2.4" in the main set and "VOL2_2.4" in volume two;
    // without a stage the index is 0.
    p["levelStage"] = prefix + StageAndLevel(active.stage() ? active.stage()->index : 0, level.index);
    p["category"] = CategoryName(level.category);
    AddSolveCounts(p, level);
    p["difficulty"] = "/";
    p["satisfaction"] = "/";
    Analytics::TrackEvent(AnalyticsEvents::finishedLevel, p);
}

void ActiveLevelService::TrackCompletedPlaytestPuzzle() {
    SessionStats::I().IncreasePuzzlesSolved();
    const Tessorin::Level& level = *_state.activeLevel.level();
    engine::Json p = TimeProperties(level.completionTime);
    p["puzzleName"] = "PLAYTEST_" + level.levelName;
    // A test named "A" and level index 3 give "A.3".
    p["levelStage"] = _state.playtestLevels.meta.puzzleTestName + "." + std::to_string(level.index);
    p["category"] = CategoryName(level.category);
    AddSolveCounts(p, level);
    p["difficulty"] = "/";
    p["satisfaction"] = "/";
    Analytics::TrackEvent(AnalyticsEvents::finishedLevel, p);
}

void ActiveLevelService::TrackCompletedCustomPuzzle() {
    SessionStats::I().IncreasePuzzlesSolved();
    const Tessorin::Level& level = *_state.activeLevel.level();
    engine::Json p = TimeProperties(level.completionTime);
    p["puzzleName"] = level.levelName;
    p["category"] = CategoryName(level.category);
    AddSolveCounts(p, level);
    p["playerIsAuthor"] = level.author == _state.userModel.userName();
    Analytics::TrackEvent(AnalyticsEvents::finishedCustomLevel, p);
}

// Reports `timeSpent`, because `completionTime` is only set by a solve.
void ActiveLevelService::TrackUnsolvedMainPuzzle() {
    const ActiveLevel& active = _state.activeLevel;
    const Tessorin::Level& level = *active.level();
    engine::Json p = TimeProperties(level.timeSpent);
    p["puzzleName"] = level.levelName;
    p["category"] = CategoryName(level.category);
    p["levelStage"] = StageAndLevel(active.stage() ? active.stage()->index : 0, level.index);
    Analytics::TrackEvent(AnalyticsEvents::closedUnfinishedLevel, p);
}

void ActiveLevelService::TrackUnsolvedPlaytestPuzzle() {
    const Tessorin::Level& level = *_state.activeLevel.level();
    engine::Json p = TimeProperties(level.timeSpent);
    p["puzzleName"] = level.levelName;
    p["category"] = CategoryName(level.category);
    // Built from the week, unlike the completion event, which uses the test's name: week 12 and
    // level index 3 give "P12.3".
    p["levelStage"] = "P" + std::to_string(_state.playtestLevels.meta.weekIndex) + "." + std::to_string(level.index);
    Analytics::TrackEvent(AnalyticsEvents::closedUnfinishedLevel, p);
}
