// Loads the built-in title and credits puzzles. Stand-in: keeps its collaborators;
// loading the title puzzle does nothing yet.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzlePosition.h"

class ActiveLevel;
class GameState;

class StaticPuzzleLoader {
public:
    StaticPuzzleLoader(PuzzleLoader* loader, ActiveLevel& activeLevel, GameState& gameState, PuzzlePosition* puzzlePosition)
        : _loader(loader), _activeLevel(activeLevel), _gameState(gameState), _puzzlePosition(puzzlePosition) {}

    void LoadTitlePuzzle(std::function<void()> /*callback*/) {}

private:
    engine::Ref<PuzzleLoader> _loader;
    ActiveLevel& _activeLevel;
    GameState& _gameState;
    engine::Ref<PuzzlePosition> _puzzlePosition;
};
