// Opens levels and records their completion. Stand-in: registers its command handler,
// sets the grid style on its two commands and listens to the grid; opening and recording
// levels come with the level flow.
#pragma once

#include "core/commands/ControllerAction.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class State;
class PuzzleLoader;
class Grid;

class ActiveLevelService {
public:
    ActiveLevelService(PuzzleLoader* loader, Grid* grid, State& state);
    ~ActiveLevelService();
    ActiveLevelService(const ActiveLevelService&) = delete;
    ActiveLevelService& operator=(const ActiveLevelService&) = delete;

private:
    void OnAction(const ControllerAction& action);
    void OnGridComplete() {}

    engine::Ref<PuzzleLoader> _loader;
    engine::Ref<Grid> _grid;
    State& _state;
    engine::ConnectionSet _connections{this};
};
