// Loads the built-in title and credits puzzles. Stand-in: keeps its collaborators;
// loading the title puzzle does nothing yet.
#pragma once

#include <functional>

class PuzzleLoader;
class ActiveLevel;
class GameState;
class PuzzlePosition;

class StaticPuzzleLoader {
public:
    StaticPuzzleLoader(PuzzleLoader* loader, ActiveLevel& activeLevel, GameState& gameState, PuzzlePosition* puzzlePosition)
        : _loader(loader), _activeLevel(activeLevel), _gameState(gameState), _puzzlePosition(puzzlePosition) {}

    void LoadTitlePuzzle(std::function<void()> /*callback*/) {}

private:
    PuzzleLoader* _loader;
    ActiveLevel& _activeLevel;
    GameState& _gameState;
    PuzzlePosition* _puzzlePosition;
};
