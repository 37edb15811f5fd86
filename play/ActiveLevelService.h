// Opens puzzles and records their completion. Opening makes the level the active one,
// picks its campaign volume, clears the puzzle in play, spawns the new one and, half a
// second of game time later, announces it opened. A completed grid marks the open level
// solved with its time, unlocks stages, writes the progress file and sends the
// completion event, then announces the level completed; it is the grid's first
// completion handler, so everything here runs before the other handlers. It also sets
// the open puzzle's grid style on its two commands.
#pragma once

#include <memory>

#include "core/commands/ControllerAction.h"
#include "core/framework/StaticBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "play/LoadOptions.h"

namespace Tessorin {
class Level;
class Stage;
}  // namespace Tessorin
class State;
class PuzzleLoader;
class Grid;

class ActiveLevelService {
public:
    static constexpr float OpenedDelay = 0.5f;

    ActiveLevelService(PuzzleLoader* loader, Grid* grid, State& state);
    ~ActiveLevelService();
    ActiveLevelService(const ActiveLevelService&) = delete;
    ActiveLevelService& operator=(const ActiveLevelService&) = delete;

    // With the default options: spawned solved when the level is solved and the solved-spawn
    // setting is on, the grid after half a second.
    void LoadLevel(std::shared_ptr<Tessorin::Level> level);
    void LoadLevel(std::shared_ptr<Tessorin::Level> level, LoadOptions options);
    void SetActiveStageSet(const Tessorin::Level& level);
    void OnGridCompletion();

private:
    void RegisterActions(const ControllerAction& action);
    engine::Routine _LoadLevel(std::shared_ptr<Tessorin::Level> level, LoadOptions options);
    bool ShouldUpdateLevelProgress() const;
    void UpdateLevelTimeSpent();
    void CheckStageUnlocked();
    static void UnlockAllStageLevels(Tessorin::Stage& stage);
    void CheckStageCompleted();
    void CheckStageSetCompleted();
    void CheckIfCloseUnfinishedMainLevel();
    void TrackCompletedMainPuzzle();
    void TrackCompletedPlaytestPuzzle();
    void TrackCompletedCustomPuzzle();
    void TrackUnsolvedMainPuzzle();
    void TrackUnsolvedPlaytestPuzzle();
    float Now() const;

    engine::Ref<PuzzleLoader> _loader;
    engine::Ref<Grid> _grid;
    float _timePuzzleOpened = 0;
    State& _state;
    // The load routines it runs on the shared host, stopped when it goes.
    StaticRoutines _routines;
    engine::ConnectionSet _connections{this};
};
