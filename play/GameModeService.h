// Sets the game mode on SET_GAME_MODE, at once or once the puzzle being spawned has
// loaded, and leaves the title for puzzle mode as soon as a real puzzle becomes active
// (the built-in title and credits puzzles, named "intro..." and "credits...", do not
// count). Created just before the level service, so its switch runs before the menus hear
// the level change.
#pragma once

#include <vector>

#include "core/commands/ControllerAction.h"
#include "core/state/Mode.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class State;
class GameState;
class ActiveLevel;
class PuzzleLoader;

class GameModeService {
public:
    GameModeService(State& state, PuzzleLoader* loader);
    ~GameModeService();
    GameModeService(const GameModeService&) = delete;
    GameModeService& operator=(const GameModeService&) = delete;

    void SetGameMode(Mode mode);
    void ToPuzzleState();

private:
    void RegisterActions(const ControllerAction& action);
    void SetGameModeCallback() { SetGameMode(_modeToSet); }

    GameState& _gameState;
    ActiveLevel& _activeLevel;
    engine::Ref<PuzzleLoader> _puzzleLoader;
    std::vector<Mode> _puzzleAllowedOrigins;
    Mode _modeToSet = Mode::title;
    // One per waiting command; each mode change drops one.
    std::vector<engine::Connection> _waiting;
    engine::ConnectionSet _connections{this};
};
