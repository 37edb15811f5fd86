// Switches the game mode on command and goes to puzzle mode when a level opens.
// Stand-in: sets the commanded mode at once (it does not wait for a loading puzzle).
#pragma once

#include "core/commands/ControllerAction.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class State;
class PuzzleLoader;

class GameModeService {
public:
    GameModeService(State& state, PuzzleLoader* loader);
    ~GameModeService();
    GameModeService(const GameModeService&) = delete;
    GameModeService& operator=(const GameModeService&) = delete;

private:
    void OnAction(const ControllerAction& action);
    void ToPuzzle();

    State& _state;
    engine::Ref<PuzzleLoader> _loader;
    engine::ConnectionSet _connections{this};
};
