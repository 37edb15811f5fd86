#include "scene/Setup.h"

#include "flows/focus/GameFocusService.h"
#include "flows/focus/ResetService.h"
#include "flows/platform/MockVrSetup.h"
#include "flows/platform/OculusPlatformService.h"
#include "flows/platform/SteamPlatformService.h"
#include "core/pools/ObjectPools.h"
#include "devtools/Shortcuts.h"
#include "devtools/StageSetDebugger.h"
#include "devtools/StateDebugger.h"

#include "core/settings/PlayerPrefSaver.h"

#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "audio/ChordPopulator.h"
#include "audio/CreditSong.h"
#include "audio/MusicStateMachine.h"
#include "audio/PuzzleSongService.h"
#include "audio/SamplerWrapper.h"
#include "audio/SoundEffects.h"
#include "core/commands/Dispatcher.h"
#include "core/framework/StateBehaviourInitializer.h"
#include "core/framework/StaticBehaviour.h"
#include "core/save/CloudSaveService.h"
#include "core/save/CustomPuzzleProgressSaver.h"
#include "core/save/MainProgressSaver.h"
#include "core/save/PathCreator.h"
#include "flows/slots/SaveFileService.h"
#include "core/settings/SettingsService.h"
#include "core/settings/VolumeService.h"
#include "core/save/PlayerVariableSaver.h"
#include "core/state/ScriptDefine.h"
#include "core/state/State.h"
#include "editor/EditorController.h"
#include "editor/EditorService.h"
#include "editor/UndoService.h"
#include "engine/audio/Sampler.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/Invariant.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "input/Calibration.h"
#include "input/ControllerSetup.h"
#include "input/HandOverlapService.h"
#include "input/HandTracking.h"
#include "input/Haptics.h"
#include "input/InputManager.h"
#include "input/InputService.h"
#include "input/Player.h"
#include "play/RecalibrationService.h"
#include "input/UiAngleService.h"
#include "core/headset/VrUtils.h"
#include "menus/ColorThemeService.h"
#include "menus/CommunityPuzzleController.h"
#include "menus/HandTrackingDisclaimerService.h"
#include "menus/IntroService.h"
#include "menus/LevelViewVrui.h"
#include "menus/OptionsService.h"
#include "menus/ReadableTip.h"
#include "menus/SaveFilePresenter.h"
#include "menus/SpawnTitleStep.h"
#include "menus/WarningMenu.h"
#include "mixed_reality/DynamicQualityService.h"
#include "mixed_reality/MixedRealityCamService.h"
#include "mixed_reality/PassthroughService.h"
#include "mixed_reality/SceneCollisionSolverService.h"
#include "mixed_reality/SceneService.h"
#include "mixed_reality/SessionService.h"
#include "mixed_reality/SpatialAnchorService.h"
#include "mixed_reality/SpectatorCamService.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsEvents.h"
#include "online/AnalyticsTrackers.h"
#include "online/ApiService.h"
#include "core/analytics/SessionStats.h"
#include "platform/headset/Passthrough.h"
#include "platform/services/PlatformSdk.h"
#include "platform/xr/XrDevices.h"
#include "play/ActiveLevelService.h"
#include "play/GameModeService.h"
#include "play/Grid.h"
#include "play/HeldPieceReleaser.h"
#include "play/PieceCollection.h"
#include "play/PiecePositionService.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzleMovement.h"
#include "play/PuzzlePosition.h"
#include "play/StaticPuzzleLoader.h"
#include "puzzle/StageSetParser.h"
#include "puzzle/loaders/CustomPuzzleLoader.h"
#include "puzzle/loaders/PlaytestPuzzleLoader.h"
#include "core/puzzle/StageSet.h"
#include "ui/CameraFader.h"
#include "ui/KeyboardController.h"
#include "ui/LanguageService.h"
#include "core/localisation/Localisation.h"
#include "ui/MenuService.h"
#include "ui/PageGroup.h"

namespace {

constexpr float kSaveWarningSeconds = 15.0f;

}  // namespace

Setup::Setup() = default;
Setup::~Setup() = default;

void Setup::onCreated() {
    if (!ReferencesWired()) {
        engine::log::error("[Setup] Start-up stopped: the scene is missing references");
        _failed = true;
        return;
    }
    CreationList();
}

bool Setup::ReferencesWired() const {
    const std::pair<const char*, bool> references[] = {
        {"startWarning", bool(startWarning)},
        {"piano", bool(piano)},
        {"pianoMuffled", bool(pianoMuffled)},
        {"pianoOutOfGrid", bool(pianoOutOfGrid)},
        {"_soundEffects", bool(_soundEffects)},
        {"_gridMat", _gridMat != nullptr},
        {"_puzzleLoader", bool(_puzzleLoader)},
        {"_grid", bool(_grid)},
        {"_introService", bool(_introService)},
        {"_inputManager", bool(_inputManager)},
        {"_controllerSetup", bool(_controllerSetup)},
        {"_cameraFader", bool(_cameraFader)},
        {"_player", bool(_player)},
        {"_puzzleMovement", bool(_puzzleMovement)},
        {"_piecePositionService", bool(_piecePositionService)},
        {"_puzzelPosition", bool(_puzzelPosition)},
        {"_menuService", bool(_menuService)},
        {"_menuGroup", bool(_menuGroup)},
        {"_calibration", bool(_calibration)},
        {"_recalibrationService", bool(_recalibrationService)},
        {"_puzzleSongService", bool(_puzzleSongService)},
        {"_volumeService", bool(_volumeService)},
        {"_saveFileService", bool(_saveFileService)},
        {"_creditSong", bool(_creditSong)},
        {"_optionsService", bool(_optionsService)},
        {"_musicStateMachine", bool(_musicStateMachine)},
        {"_spectatorCam", bool(_spectatorCam)},
        {"_mixedRealityCamService", bool(_mixedRealityCamService)},
        {"_colorThemeService", bool(_colorThemeService)},
        {"_handTrackingDisclaimerService", bool(_handTrackingDisclaimerService)},
        {"_handOverlapService", bool(_handOverlapService)},
        {"_editorService", bool(_editorService)},
        {"_passthroughService", bool(_passthroughService)},
        {"_undoService", bool(_undoService)},
        {"_sceneService", bool(_sceneService)},
        {"_uiAngleService", bool(_uiAngleService)},
        {"_sessionService", bool(_sessionService)},
        {"_spatialAnchorService", bool(_spatialAnchorService)},
        {"_spawnTitleStep", bool(_spawnTitleStep)},
        {"_sceneCollisionService", bool(_sceneCollisionService)},
        {"_stateBehaviourInitializer", bool(_stateBehaviourInitializer)},
        {"_pieceCollection", bool(_pieceCollection)},
        {"_saveFilePresenter", bool(_saveFilePresenter)},
        {"_levelViewVrui", bool(_levelViewVrui)},
        {"_levelViewVruiVol2", bool(_levelViewVruiVol2)},
        {"_warningMenu", bool(_warningMenu)},
        {"_keyboardController", bool(_keyboardController)},
        {"editorController", bool(editorController)},
        {"communityPuzzleController", bool(communityPuzzleController)},
        {"_focusService", bool(_focusService)},
        {"_shortCuts", bool(_shortCuts)},
        {"_objectPools", bool(_objectPools)},
        {"_stageDebugger", bool(_stageDebugger)},
        {"_stateDebugger", bool(_stateDebugger)},
    };
    bool wired = true;
    for (const auto& [name, present] : references) {
        if (present) continue;
        engine::log::error(std::string("[Setup] Scene reference missing: ") + name);
        wired = false;
    }
    return wired;
}

void Setup::onDestroyed() {
    Dispatcher::ClearRegistrations();
    // The trackers hold the State this component owns.
    Analytics::Clear();
    if (_state) {
        MainProgressSaver::Forget(*_state);
        CustomPuzzleProgressSaver::Forget(*_state);
    }
    if (_state && world().services().find<State>() == _state.get()) world().services().remove<State>();
    if (world().services().find<INotePlayer>() == _samplerWrapper.get()) INotePlayer::Install(world(), nullptr);
}

// Services register their command handlers and subscribe to the shared events in the order
// of this list, and code elsewhere relies on that order:
//   GameState.modeChanged: EditorService, InputService, UndoService
//   ActiveLevel.onLevelOpened: GameModeService, MenuService, SessionService
//   ActiveLevel.onActiveLevelChanged: GameModeService, SessionService
//   ActiveLevel.onActiveLevelCompleted: MenuService, PuzzleSongService
//   Grid.OnGridComplete: ActiveLevelService, MenuService, PieceCollection
// Each step says what it needs done before it; a step that says nothing of order needs
// only the State.
void Setup::CreationList() {
    // First: every number and date text after this is independent of the machine.
    std::locale::global(std::locale::classic());
    // Before the start log, which names the headset and runtime it finds.
    VrUtils::Initialize();
    // Before the first analytics event, which carries the session id.
    SessionStats::I().SetSessionStartValues();
    // Before anything plays a note or an effect: the run's note player and sound effects.
    _samplerWrapper = std::make_unique<SamplerWrapper>(piano.get(), pianoMuffled.get(), pianoOutOfGrid.get());
    INotePlayer::Install(world(), _samplerWrapper.get());
    ISoundEffects::Install(world(), _soundEffects.get());

    // The main campaign with its chords, before the State that holds it.
    _stageSetParser = std::make_unique<Tessorin::StageSetParser>();
    _stageSet = _stageSetParser->StageSetFromText(dataSet.stageSet);
    _chordPopulator = std::make_unique<ChordPopulator>();
    _chordPopulator->PopulateNotes(_stageSet.get());

    // Every step below reads or writes the State.
    _state = std::make_unique<State>();
    State& state = *_state;
    state.dataSet = &dataSet;
    state.mainStageSet = _stageSet;
    world().services().bind<State>(state);
    if (auto text = engine::Resources::loadText("BuildInfo")) {
        int buildNumber = 0;
        if (engine::invariant::parseInt(*text, buildNumber)) state.gameState.buildNumber = buildNumber;
    }
    state.activeLevel.setStageSet(_stageSet);
    // Volume two through the same parser and populator as the main set.
    state.volumeTwo = _stageSetParser->StageSetFromText(volumeTwoSet);
    _chordPopulator->PopulateNotes(state.volumeTwo.get());
    StartLog();
    SetupPlatformUser(GameState::platform);

    // The loaders. The playtest loader reads through the main set's parser.
    _customPuzzleLoader = std::make_unique<CustomPuzzleLoader>(state);
    _playtestPuzzleLoader = std::make_unique<PlaytestPuzzleLoader>(state, testPuzzles, *_stageSetParser);
    _languageService = std::make_unique<LanguageService>();
    // Before the cloud saves, which move the save folder it owns.
    _pathCreator = std::make_unique<PathCreator>(state);
    // Before the credit song, the editor controller and the title step, which are handed it.
    _staticPuzzleLoader = std::make_unique<StaticPuzzleLoader>(_puzzleLoader.get(), state.activeLevel, state.gameState,
                                                               _puzzelPosition.get());
    // The loader group's one member; it finishes inside its construction.
    _cloudSaveService = std::make_unique<CloudSaveService>(state);
    _group.AddLoader(*_cloudSaveService);
    // Before the session service, which is handed it.
    _spatialAnchorService->Setup(&state);
    _focusService->Setup(&state.gameState);
    // Blackens the view, which the fade-in started last opens again.
    _cameraFader->Setup(&state.gameState);
    // First to hear a level opened and the active level changed.
    _gameModeService = std::make_unique<GameModeService>(state, _puzzleLoader.get());
    // First to hear the grid completed.
    _activeLevelService = std::make_unique<ActiveLevelService>(_puzzleLoader.get(), _grid.get(), state);
    _shortCuts->Setup();
    // After the game mode and the active level: second to hear a level opened and the grid
    // completed, first to hear a level completed.
    _menuService->Setup(&state, _menuGroup.get(), _grid.get());
    // First to hear the mode changed.
    _editorService->Setup(&state, _pieceCollection.get(), _puzzleLoader.get(), _grid.get());
    // Loads every setting; every step below that reads a setting comes after it. Passthrough
    // is not the recommended background here.
    _playerPrefSaver =
        std::make_unique<PlayerPrefSaver>(state.settings, state.editorModel, platform::Passthrough::isRecommended());
    _settingsService = std::make_unique<SettingsService>(state);
    _calibration->Setup(&state);
    _recalibrationService->Setup(&state);
    _creditSong->Setup(&state, _staticPuzzleLoader.get());
    // After the editor service: second to hear the mode changed.
    _inputService = std::make_unique<InputService>(state);
    _colorThemeService->Setup(&state);
    // After the settings loader: applies every setting.
    _optionsService->Setup(&state);
    // After the settings loader: applies the three volumes.
    _volumeService->Setup(state.settings);
    _musicStateMachine->Setup(_pieceCollection.get(), _grid.get());
    _spectatorCam->Setup(&state.spectatorCam);
    _mixedRealityCamService->Setup(&state);
    _handOverlapService->Setup(&state.gameState);
    // After the settings loader: applies the display settings.
    _dynamicQualityService = std::make_unique<DynamicQualityService>(_menuGroup.get(), state);
    _keyboardController->Setup();
    Haptics::PreloadOvrHaptics();
    editorController->Setup(_staticPuzzleLoader.get());
    _heldPieceReleaser = std::make_unique<HeldPieceReleaser>(_pieceCollection.get());
    // After the input service: third to hear the mode changed.
    _undoService->Setup(&state, _pieceCollection.get(), _grid.get());
    _apiService = std::make_unique<ApiService>();
    _apiService->Setup(state);
    _uiAngleService->Setup(&state.gameState);
    // After the game mode and the menu: third to hear a level opened, second to hear the
    // active level changed; after the spatial anchors it restores the session with.
    _sessionService->Setup(&state, _spatialAnchorService.get());
    _spawnTitleStep->Setup(_staticPuzzleLoader.get());
    _sceneCollisionService->Setup(_pieceCollection.get(), _puzzleMovement.get(), &state);
    // After the menu: second to hear a level completed.
    if (dataSet.buildType != BuildType::demo) _puzzleSongService->Setup(&state);
    // After the cloud saves completed the group: progress loads right here, once, before the
    // first analytics tracker and before the ready wait starts.
    connections() += _group.Subscribe([this] { LoadProgress(); });
    // The first tracker; the second wave adds the other two after it.
    Analytics::Subscribe(std::make_shared<AmplitudeAndroidAnalytics>(state));
    _objectPools->Setup();
    _gridMat->setColor(engine::Material::kMainColor, engine::Color{0, 0, 0, 1});
    // After the menu: third to hear the grid completed.
    _pieceCollection->Setup(&state);
    _saveFilePresenter->Setup(&state.saveFileModel);
    communityPuzzleController->Setup(&state.communityLevels);
    _stageDebugger->Setup(_stageSet.get(), state.volumeTwo.get());
    startRoutine(RuntimeSetup());
    _stateDebugger->Setup(&state);
    // Last: opens the view the camera fader blackened.
    startRoutine(WaitAndFadeIn());
}

void Setup::LoadProgress() {
    // Runs once: the group fires again on every later member completion.
    if (_progressLoaded) return;
    State& state = *_state;
    MainProgressSaver::Setup(state);
    MainProgressSaver::MigrateOldSaveIfExists();
    _mainLoadedSuccesfully = MainProgressSaver::LoadMainProgressIfExists();
    CustomPuzzleProgressSaver::Setup(state);
    _customLoadedSuccesfully = CustomPuzzleProgressSaver::LoadAndSetProgress();
    MainProgressSaver::SaveProgress();
    CustomPuzzleProgressSaver::SaveProgress();
    // After both progress files are read and written back: the slots read the save files
    // beside them.
    _saveFileService->Setup(state, _grid.get(), _pieceCollection.get(), _cameraFader.get(), _introService.get(),
                            _warningMenu.get(), _staticPuzzleLoader.get());
    _loadTimeStamp = world().clock().unscaledTime();
    _progressLoaded = true;
}

engine::Routine Setup::RuntimeSetup() {
    for (int i = 0; i < 3; ++i) co_await engine::next_frame();
    while (true) {
        if (ReadyForSetup()) {
            // A scene object destroyed since the creation list stops the start-up here.
            if (!ReferencesWired()) {
                engine::log::error("[Setup] Start-up stopped before the second wave: the scene lost references");
                _failed = true;
            } else {
                SecondWave();
            }
            co_return;
        }
        ShowStartWarning();
        co_await engine::next_frame();
    }
}

engine::Routine Setup::WaitAndFadeIn() {
    co_await engine::wait_realtime(0.1f);
    if (auto* fader = _cameraFader.get()) fader->startRoutine(fader->FadeIn());
}

bool Setup::ControllersActive() const {
    return VrUtils::ControllerTracking(Hand::left) || VrUtils::ControllerTracking(Hand::right);
}

// Hand tracking is the input and at least one hand is seen.
bool Setup::HandsActive() const {
    const HandTracking* ht = HandTracking::I();
    return ht && ht->IsActive() && (ht->IsTracking(Hand::left) || ht->IsTracking(Hand::right));
}

bool Setup::ReadyForSetup() {
    State& state = *_state;
    if (ScriptDefine::MockVR() && !state.gameState.setupFinished()) return true;
    if (!VrUtils::HmdPresent() || state.gameState.setupFinished()) return false;
    if (!ControllersActive() && !HandsActive()) return false;
    if (GameState::HasOculusCloudSupport() && !platform::PlatformSdk::isInitialized()) {
        // A failed initialisation will not complete any more: start without the platform.
        if (!platform::PlatformSdk::initializationFailed()) return false;
        if (!_platformErrorLogged) engine::log::warning("[Setup] Platform services failed to initialize, starting without them");
        _platformErrorLogged = true;
    }
    if (!_progressLoaded || !_mainLoadedSuccesfully || !_customLoadedSuccesfully) return false;
    if (VrUtils::GetHmd() == HMD::undefined) return false;

    // A load that ended in an error will not change any more: start without it.
    if (state.sessionModel.loadingState == LoadingState::error) {
        if (!_sessionErrorLogged) engine::log::warning("[Setup] Session restore failed to load, starting without it");
        _sessionErrorLogged = true;
    } else if (state.sessionModel.loadingState != LoadingState::complete) {
        return false;
    }
    const LoadingState anchors = state.anchorModel.loading;
    if (anchors == LoadingState::loadedOne || anchors == LoadingState::complete) return true;
    if (anchors == LoadingState::error) {
        if (!_anchorErrorLogged) engine::log::warning("[Setup] Spatial anchors failed to load, starting without them");
        _anchorErrorLogged = true;
        return true;
    }
    return state.anchorModel.anchors.count(std::string(Globals::PuzzleAnchorKey)) > 0;
}

void Setup::ShowWarning(const std::string& text) {
    if (ReadableTip* tip = startWarning.get()) {
        tip->object().setActive(true);
        tip->SetText(text);
    }
}

void Setup::ShowStartWarning() {
    const float sinceLoad = world().clock().unscaledTime() - _loadTimeStamp;
    if (!_mainLoadedSuccesfully) {
        ShowWarning(Localisation::GetLocalisedValue("alert_startup_corruptMainSave"));
        if (sinceLoad > kSaveWarningSeconds) _mainLoadedSuccesfully = true;
        return;
    }
    if (!_customLoadedSuccesfully) {
        ShowWarning(Localisation::GetLocalisedValue("alert_startup_corruptCustomSave"));
        if (sinceLoad > kSaveWarningSeconds) _customLoadedSuccesfully = true;
        return;
    }
    if (!HandsActive() && !ControllersActive()) {
        std::string text = Localisation::GetLocalisedValue(VrUtils::SupportsHandTracking()
                                                               ? "alert_startup_noControllerHandsOculus"
                                                               : "alert_startup_noControllerNoHands");
        if (GameState::platform == Platform::steam && VrUtils::GetSDK() != SDK::openXr)
            text += "\n\n SteamVR's OpenXR plugin may be enabled which interferes with Tessorin's controls. "
                    "Launch the game in OpenXR mode instead.";
        ShowWarning(text);
    }
}

// Runs once the headset, input, progress, session and anchors are ready; the same rule
// of order as the creation list holds.
void Setup::SecondWave() {
    State& state = *_state;
    startWarning->object().setActive(false);
    if (ScriptDefine::MockVR()) MockVrSetup mock;
    // First of the input: the controllers and the player use the input source it picks.
    _inputManager->Setup();
    _controllerSetup->Setup(&state);
    _player->Setup();
    // Every scene behaviour waiting for the State, before the services below that use them.
    _stateBehaviourInitializer->SetupStateBehaviours(&state);
    // Before the reset service, which is handed it.
    _playerVariableSaver = std::make_unique<PlayerVariableSaver>(state);
    _puzzleMovement->Setup();
    _piecePositionService->Setup(_pieceCollection.get(), _puzzelPosition.get());
    _handTrackingDisclaimerService->Setup(&state);
    _resetService = std::make_unique<ResetService>(state, _playerPrefSaver.get(), _playerVariableSaver.get(),
                                                   _cameraFader.get(), _introService.get(), _grid.get(),
                                                   _pieceCollection.get(), _colorThemeService.get());
    // After the first tracker of the creation list, so the trackers run Amplitude, Mixpanel,
    // GameAnalytics; then the first event, which all three hear.
    Analytics::Subscribe(std::make_shared<MixpanelAnalytics>(state));
    Analytics::Subscribe(std::make_shared<GAAnalytics>(state));
    Analytics::TrackEvent(AnalyticsEvents::openedApp);
    _passthroughService->Setup(&state, &state.colorThemeModel);
    _sceneService->Setup(&state);
    // Volume one's menu before volume two's.
    _levelViewVrui->Setup(&state);
    _levelViewVrui->PopulateMenu(state.mainStageSet);
    _levelViewVruiVol2->Setup(&state);
    _levelViewVruiVol2->PopulateMenu(state.volumeTwo);
    // Last but the flag: the intro, tutorial or session restore starts on a set-up game.
    _introService->SetupAndRun(&state);
    state.gameState.setSetupFinished(true);
    StartLog();
}

void Setup::StartLog() {
    std::vector<platform::XrDevice> devices;
    platform::XrDevices::getDevices(devices);
    const std::string controllers = devices.empty() ? "no controllers found" : devices.front().name();
    engine::log::info("[Setup] Application v." + engine::Device::appVersion() + " " + "started on platform " +
                      std::string(ToString(GameState::platform)) + " with Runtime " +
                      std::string(ToString(VrUtils::GetSDK())) + " " + "on device " +
                      std::string(ToString(VrUtils::GetHmd())) + " (raw: " + VrUtils::GetHmdRaw() +
                      ") with controllers: " + controllers + ", after a loadtime of " +
                      engine::invariant::formatFloat(world().clock().realtimeSinceStartup()) + " seconds");
}
