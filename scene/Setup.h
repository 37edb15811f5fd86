// The entry point of the game: the one scene component that builds everything else.
// When the engine creates it, it runs the creation list in one fixed order (the order
// every command handler and shared event relies on), loads saved progress, and starts
// two routines: RuntimeSetup waits until headset, input, progress, session and anchors
// are ready (showing start-up warnings meanwhile) and then runs the second wave;
// WaitAndFadeIn fades the view in. Destroying it clears the command bus.
// It owns the State and the plain services it makes; scene services are borrowed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/loading/LoaderGroup.h"
#include "core/state/DataSet.h"
#include "core/state/Platform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Sampler;
}  // namespace engine
namespace Tessorin {
class StageSet;
class StageSetParser;
class InputManager;
class PageGroup;
class SessionService;
class UndoService;
}  // namespace Tessorin
class State;
class ReadableTip;
class PuzzleLoader;
class Grid;
class IntroService;
class ControllerSetup;
class CameraFader;
class Player;
class PuzzleMovement;
class PiecePositionService;
class PuzzlePosition;
class MenuService;
class Calibration;
class RecalibrationService;
class PuzzleSongService;
class CreditSong;
class OptionsService;
class MusicStateMachine;
class SpectatorCamService;
class MixedRealityCamService;
class ColorThemeService;
class HandTrackingDisclaimerService;
class HandOverlapService;
class EditorService;
class PassthroughService;
class SceneService;
class UiAngleService;
class SpatialAnchorService;
class SpawnTitleStep;
class SceneCollisionSolverService;
class StateBehaviourInitializer;
class PieceCollection;
class SaveFilePresenter;
class LevelViewVrui;
class WarningMenu;
class KeyboardController;
class EditorController;
class CommunityPuzzleController;
class ChordPopulator;
class StaticPuzzleLoader;
class LanguageService;
class GameModeService;
class ActiveLevelService;
class InputService;
class DynamicQualityService;
class HeldPieceReleaser;
class PathCreator;
class CloudSaveService;
class PlayerPrefSaver;
class CustomPuzzleLoader;
class PlaytestPuzzleLoader;
class SettingsService;
class VolumeService;
class SaveFileService;
class ApiService;
class PlayerVariableSaver;
class GameFocusService;
class Shortcuts;
class ObjectPools;
class StageSetDebugger;
class StateDebugger;
class ResetService;
class OculusPlatformService;
class SamplerWrapper;
class SoundEffects;
class SteamPlatformService;

class Setup : public engine::Behaviour {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    Setup();
    ~Setup() override;

    // Content, set in the scene.
    DataSet dataSet;
    std::string volumeTwoSet;  // stage-set JSON of volume two
    std::string testPuzzles;   // stage-set JSON of the playtest set
    Ref<ReadableTip> startWarning;
    Ref<engine::Sampler> piano;
    Ref<engine::Sampler> pianoMuffled;
    Ref<engine::Sampler> pianoOutOfGrid;
    Ref<SoundEffects> _soundEffects;
    std::shared_ptr<engine::Material> _gridMat;

    // Services and views of the scene, set in the scene. Each one is required: a missing one
    // stops the start-up before the creation list, with an error naming it.
    Ref<PuzzleLoader> _puzzleLoader;
    Ref<Grid> _grid;
    Ref<IntroService> _introService;
    Ref<Tessorin::InputManager> _inputManager;
    Ref<ControllerSetup> _controllerSetup;
    Ref<CameraFader> _cameraFader;
    Ref<Player> _player;
    Ref<PuzzleMovement> _puzzleMovement;
    Ref<PiecePositionService> _piecePositionService;
    Ref<PuzzlePosition> _puzzelPosition;
    Ref<MenuService> _menuService;
    Ref<Tessorin::PageGroup> _menuGroup;
    Ref<Calibration> _calibration;
    Ref<RecalibrationService> _recalibrationService;
    Ref<PuzzleSongService> _puzzleSongService;
    Ref<VolumeService> _volumeService;
    Ref<SaveFileService> _saveFileService;
    Ref<CreditSong> _creditSong;
    Ref<OptionsService> _optionsService;
    Ref<MusicStateMachine> _musicStateMachine;
    Ref<SpectatorCamService> _spectatorCam;
    Ref<MixedRealityCamService> _mixedRealityCamService;
    Ref<ColorThemeService> _colorThemeService;
    Ref<HandTrackingDisclaimerService> _handTrackingDisclaimerService;
    Ref<HandOverlapService> _handOverlapService;
    Ref<EditorService> _editorService;
    Ref<PassthroughService> _passthroughService;
    Ref<Tessorin::UndoService> _undoService;
    Ref<SceneService> _sceneService;
    Ref<UiAngleService> _uiAngleService;
    Ref<Tessorin::SessionService> _sessionService;
    Ref<SpatialAnchorService> _spatialAnchorService;
    Ref<SpawnTitleStep> _spawnTitleStep;
    Ref<SceneCollisionSolverService> _sceneCollisionService;
    Ref<StateBehaviourInitializer> _stateBehaviourInitializer;
    Ref<PieceCollection> _pieceCollection;
    Ref<SaveFilePresenter> _saveFilePresenter;
    Ref<LevelViewVrui> _levelViewVrui;
    Ref<LevelViewVrui> _levelViewVruiVol2;
    Ref<WarningMenu> _warningMenu;
    Ref<KeyboardController> _keyboardController;
    Ref<EditorController> editorController;
    Ref<CommunityPuzzleController> communityPuzzleController;
    Ref<GameFocusService> _focusService;
    Ref<Shortcuts> _shortCuts;
    Ref<ObjectPools> _objectPools;
    Ref<StageSetDebugger> _stageDebugger;
    Ref<StateDebugger> _stateDebugger;

    // Readiness, for the left or right controller (left asked first).
    bool ControllersActive() const;
    bool HandsActive() const;
    // Writes the start-up log line describing the run.
    void StartLog();
    // The platform's user service (only the quest one runs in this build); on the editor
    // platform a fixed user, on the others none.
    void SetupPlatformUser(Platform platform);

    State* state() const { return _state.get(); }
    // The start-up stopped on a missing scene reference (the errors name each one).
    bool failed() const { return _failed; }

protected:
    void onCreated() override;
    void onDestroyed() override;

private:
    void CreationList();
    void LoadProgress();
    engine::Routine RuntimeSetup();
    engine::Routine WaitAndFadeIn();
    bool ReadyForSetup();
    void ShowStartWarning();
    void ShowWarning(const std::string& key);
    void SecondWave();
    // Logs an error for each missing scene reference; true when none is missing.
    bool ReferencesWired() const;

    // Declared first so it outlives everything below that refers to it.
    std::unique_ptr<State> _state;
    std::shared_ptr<Tessorin::StageSet> _stageSet;

    LoaderGroup _group;
    // The run's note player, installed for as long as this start-up lives.
    std::unique_ptr<SamplerWrapper> _samplerWrapper;
    std::unique_ptr<CloudSaveService> _cloudSaveService;

    std::unique_ptr<Tessorin::StageSetParser> _stageSetParser;
    std::unique_ptr<ChordPopulator> _chordPopulator;
    std::unique_ptr<CustomPuzzleLoader> _customPuzzleLoader;
    std::unique_ptr<PlaytestPuzzleLoader> _playtestPuzzleLoader;
    std::unique_ptr<LanguageService> _languageService;
    std::unique_ptr<PathCreator> _pathCreator;
    std::unique_ptr<StaticPuzzleLoader> _staticPuzzleLoader;
    std::unique_ptr<PlayerPrefSaver> _playerPrefSaver;
    std::unique_ptr<SettingsService> _settingsService;
    std::unique_ptr<ApiService> _apiService;
    std::unique_ptr<GameModeService> _gameModeService;
    std::unique_ptr<ActiveLevelService> _activeLevelService;
    std::unique_ptr<InputService> _inputService;
    std::unique_ptr<DynamicQualityService> _dynamicQualityService;
    std::unique_ptr<HeldPieceReleaser> _heldPieceReleaser;
    std::unique_ptr<PlayerVariableSaver> _playerVariableSaver;
    std::unique_ptr<ResetService> _resetService;
    std::unique_ptr<OculusPlatformService> _oculusPlatformService;
    std::unique_ptr<SteamPlatformService> _steamPlatformService;

    bool _failed = false;
    bool _progressLoaded = false;
    bool _mainLoadedSuccesfully = false;
    bool _customLoadedSuccesfully = false;
    float _loadTimeStamp = 0.0f;
    bool _sessionErrorLogged = false;
    bool _anchorErrorLogged = false;
    bool _platformErrorLogged = false;
};
