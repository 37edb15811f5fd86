// Handles CLEAR_PROGRESS (wipe the current save slot and run the game from its start
// again, under a fade) and QUIT. The clear runs as one routine on the shared host, so it
// outlives the scene objects it switches; it stops early if this service goes away.
#pragma once

#include <memory>

#include "engine/core/Routine.h"

class State;
class PlayerPrefSaver;
class PlayerVariableSaver;
class CameraFader;
class IntroService;
class Grid;
class PieceCollection;
class ColorThemeService;
class ControllerAction;

class ResetService {
public:
    ResetService(State& state, PlayerPrefSaver* playerPrefSaver, PlayerVariableSaver* playerVariableSaver,
                 CameraFader* fader, IntroService* introService, Grid* grid, PieceCollection* pieceCollection,
                 ColorThemeService* colorThemeService);
    ~ResetService();
    ResetService(const ResetService&) = delete;
    ResetService& operator=(const ResetService&) = delete;

    void RegisterActions(const ControllerAction& controllerAction);
    void TrackReset();
    engine::Routine ClearAllAndRestart();
    void QuitApplication();
    void ClearOnlinePuzzleProgress();
    void ClearProgress();

private:
    State& _state;
    PlayerPrefSaver* _playerPrefSaver;
    PlayerVariableSaver* _playerVariableSaver;
    // Scene services: weak, so a clear running across frames never reaches a destroyed one.
    struct SceneRefs;
    std::unique_ptr<SceneRefs> _scene;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
