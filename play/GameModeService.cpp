/*
 * Mode changes arrive by two paths: SET_GAME_MODE actions from the dispatcher, and level events
 * that lead from the title into puzzle mode. An action that has to wait stores its mode and
 * subscribes to PuzzleLoaded, whose callback goes through SetGameMode like an immediate change.
 */
#include "play/GameModeService.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/puzzle/Level.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "play/PuzzleLoader.h"

GameModeService::GameModeService(State& state, PuzzleLoader* loader)
    : _gameState(state.gameState), _activeLevel(state.activeLevel), _puzzleLoader(loader), _puzzleAllowedOrigins{Mode::title} {
    _connections += SubscribeMethod(_activeLevel.onLevelOpened, this, &GameModeService::ToPuzzleState);
    // One level change may raise both events; the second call then does nothing, since puzzle mode
    // is not among the allowed origins.
    _connections += SubscribeMethod(_activeLevel.onActiveLevelChanged, this, &GameModeService::ToPuzzleState);
    Dispatcher::Register(this, &GameModeService::RegisterActions);
}

GameModeService::~GameModeService() {
    Dispatcher::Unregister(this, &GameModeService::RegisterActions);
    // These connections sit in a plain vector outside the connection set, so they are cut here
    // before the object they call is gone.
    for (engine::Connection& c : _waiting) c.disconnect();
}

void GameModeService::RegisterActions(const ControllerAction& action) {
    if (action.type != ControllerActionType::SET_GAME_MODE) return;
    const auto& a = action.As<SetGameModeAction>();
    PuzzleLoader* loader = _puzzleLoader.get();
    if (a.waitForPuzzleLoadToFinish && loader && loader->IsLoadingPuzzle()) {
        // There is one slot for all waiting commands: if two wait, both callbacks set the later
        // mode.
        _modeToSet = a.mode;
        _waiting.push_back(SubscribeMethod(loader->PuzzleLoaded, this, &GameModeService::SetGameModeCallback));
        return;
    }
    SetGameMode(a.mode);
}

void GameModeService::SetGameMode(Mode mode) {
    // An immediate change also uses up a waiting command, so a single one waiting no longer
    // overrides it when the puzzle loads.
    if (!_waiting.empty()) {
        _waiting.front().disconnect();
        _waiting.erase(_waiting.begin());
    }
    _gameState.setMode(mode);
    if (mode == Mode::editor) Analytics::TrackEvent(AnalyticsEvents::startedCreatingPuzzle);
}

void GameModeService::ToPuzzleState() {
    if (std::find(_puzzleAllowedOrigins.begin(), _puzzleAllowedOrigins.end(), _gameState.mode()) == _puzzleAllowedOrigins.end())
        return;
    const auto& level = _activeLevel.level();
    if (!level) return;
    std::string name = level->levelName;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII letters.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("intro") != std::string::npos || name.find("credits") != std::string::npos) return;
    _gameState.setMode(Mode::puzzle);
}
