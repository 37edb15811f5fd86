// Shows the two built-in puzzles that belong to no campaign: the title puzzle, in the
// version of the player's language, and the credits puzzle. Both spawn quickly, turn to
// face the menu, and keep the title mode (their names say "intro" and "credits"). While
// the title is shown a language change reloads it in the new language.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/framework/StaticBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace Tessorin {
class StageSetParser;
}
class ActiveLevel;
class GameState;
class PuzzleLoader;
class PuzzlePosition;

class StaticPuzzleLoader {
public:
    StaticPuzzleLoader(PuzzleLoader* loader, ActiveLevel& activeLevel, GameState& gameState, PuzzlePosition* puzzlePosition);
    ~StaticPuzzleLoader();
    StaticPuzzleLoader(const StaticPuzzleLoader&) = delete;
    StaticPuzzleLoader& operator=(const StaticPuzzleLoader&) = delete;

    // The title puzzle's file name for the current language.
    static std::string LanguageToTitlePuzzle();
    void CheckToReloadTitle();
    // Clears the puzzle and spawns the title puzzle; `callback` runs at the end of the
    // spawn, or at once (after an error line naming the file) when it cannot be read.
    void LoadTitlePuzzle(std::function<void()> callback);
    // The same with the credits puzzle, without clearing first (the caller clears).
    void LoadCreditsPuzzle(std::function<void()> callback);
    // The grid's turn that shows the built-in puzzle's face to the menu.
    static engine::Quaternion GetRot();

private:
    void Show(const std::string& fileName, std::function<void()> callback);
    engine::Routine Recenter();

    engine::Ref<PuzzleLoader> _loader;
    std::unique_ptr<Tessorin::StageSetParser> _stageSetParser;
    ActiveLevel& _activeLevel;
    GameState& _gameState;
    engine::Ref<PuzzlePosition> _puzzlePosition;
    std::string _currentTitleString;
    StaticRoutines _routines;
    engine::ConnectionSet _connections{this};
};
