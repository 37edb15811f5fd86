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
#include <vector>

#include "audio/ChordPopulator.h"
#include "audio/CreditSong.h"
#include "audio/MusicStateMachine.h"
#include "audio/PuzzleSongService.h"
#include "audio/SamplerWrapper.h"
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
#include "input/HeldPieceReleaser.h"
#include "input/InputManager.h"
#include "input/InputService.h"
#include "input/Player.h"
#include "input/RecalibrationService.h"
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

void Setup::onCreated() { CreationList(); }

void Setup::onDestroyed() {
    Dispatcher::ClearRegistrations();
    // The trackers hold the State this component owns.
    Analytics::Clear();
    if (_state) {
        MainProgressSaver::Forget(*_state);
        CustomPuzzleProgressSaver::Forget(*_state);
    }
    if (State::instance == _state.get()) State::instance = nullptr;
    StaticBehaviour::UseWorld(nullptr);
}

// The fixed order below is also the order of command handlers and of subscribers to the
// shared events. Steps whose service does not exist yet are marked where they belong.
void Setup::CreationList() {
    StaticBehaviour::UseWorld(&world());

    // 1. Number and date texts never depend on the machine.
    std::locale::global(std::locale::classic());
    // 2.
    VrUtils::Initialize();
    // 3.
    SessionStats::I().SetSessionStartValues();
    // 4.
    SamplerWrapper samplers(piano, pianoMuffled, pianoOutOfGrid);
    // 5. The main campaign.
    _stageSetParser = std::make_unique<Tessorin::StageSetParser>();
    _stageSet = _stageSetParser->StageSetFromText(dataSet.stageSet);
    // 6.
    _chordPopulator = std::make_unique<ChordPopulator>();
    _chordPopulator->PopulateNotes(_stageSet.get());
    // 7.
    _state = std::make_unique<State>();
    State& state = *_state;
    state.dataSet = &dataSet;
    state.mainStageSet = _stageSet;
    State::instance = _state.get();
    // 8.
    if (auto text = engine::Resources::loadText("BuildInfo")) {
        int buildNumber = 0;
        if (engine::invariant::parseInt(*text, buildNumber)) state.gameState.buildNumber = buildNumber;
    }
    // 9.
    state.activeLevel.setStageSet(_stageSet);
    // 10.
    state.volumeTwo = _stageSetParser->StageSetFromText(volumeTwoSet);
    _chordPopulator->PopulateNotes(state.volumeTwo.get());
    // 11.
    StartLog();
    // 12.
    SetupPlatformUser(GameState::platform);
    // 13. The loader group is a member.
    // 14.
    _customPuzzleLoader = std::make_unique<CustomPuzzleLoader>(state);
    // 15.
    _playtestPuzzleLoader = std::make_unique<PlaytestPuzzleLoader>(state, testPuzzles, *_stageSetParser);
    // 16.
    _languageService = std::make_unique<LanguageService>();
    // 17.
    _pathCreator = std::make_unique<PathCreator>(state);
    // 18.
    _staticPuzzleLoader = std::make_unique<StaticPuzzleLoader>(_puzzleLoader.get(), state.activeLevel, state.gameState,
                                                               _puzzelPosition.get());
    // 19. Finishes inside its construction.
    _cloudSaveService = std::make_unique<CloudSaveService>(state);
    _group.AddLoader(*_cloudSaveService);
    // 20.
    if (auto* s = _spatialAnchorService.get()) s->Setup(&state);
    // 21.
    if (auto* s = _focusService.get()) s->Setup(&state.gameState);
    // 22.
    if (auto* s = _cameraFader.get()) s->Setup(&state.gameState);
    // 23.
    _gameModeService = std::make_unique<GameModeService>(state, _puzzleLoader.get());
    // 24.
    _activeLevelService = std::make_unique<ActiveLevelService>(_puzzleLoader.get(), _grid.get(), state);
    // 25.
    if (auto* s = _shortCuts.get()) s->Setup();
    // 26.
    if (auto* s = _menuService.get()) s->Setup(&state, _menuGroup.get(), _grid.get());
    // 27.
    if (auto* s = _editorService.get()) s->Setup(&state, _pieceCollection.get(), _puzzleLoader.get(), _grid.get());
    // 28. Loads every setting. Passthrough is not the recommended background here.
    _playerPrefSaver =
        std::make_unique<PlayerPrefSaver>(state.settings, state.editorModel, platform::Passthrough::isRecommended());
    // 29.
    _settingsService = std::make_unique<SettingsService>(state);
    // 30.
    if (auto* s = _calibration.get()) s->Setup(&state);
    // 31.
    if (auto* s = _recalibrationService.get()) s->Setup(&state);
    // 32.
    if (auto* s = _creditSong.get()) s->Setup(&state, _staticPuzzleLoader.get());
    // 33.
    _inputService = std::make_unique<InputService>(state);
    // 34.
    if (auto* s = _colorThemeService.get()) s->Setup(&state);
    // 35.
    if (auto* s = _optionsService.get()) s->Setup(&state);
    // 36.
    if (auto* s = _volumeService.get()) s->Setup(state.settings);
    // 37.
    if (auto* s = _musicStateMachine.get()) s->Setup(_pieceCollection.get(), _grid.get());
    // 38.
    if (auto* s = _spectatorCam.get()) s->Setup(&state.spectatorCam);
    // 39.
    if (auto* s = _mixedRealityCamService.get()) s->Setup(&state);
    // 40.
    if (auto* s = _handOverlapService.get()) s->Setup(&state.gameState);
    // 41.
    _dynamicQualityService = std::make_unique<DynamicQualityService>(_menuGroup.get(), state);
    // 42.
    if (auto* s = _keyboardController.get()) s->Setup();
    // 43.
    Haptics::PreloadOvrHaptics();
    // 44.
    if (auto* s = editorController.get()) s->Setup(_staticPuzzleLoader.get());
    // 45.
    _heldPieceReleaser = std::make_unique<HeldPieceReleaser>(_pieceCollection.get());
    // 46.
    if (auto* s = _undoService.get()) s->Setup(&state, _pieceCollection.get(), _grid.get());
    // 47.
    _apiService = std::make_unique<ApiService>();
    _apiService->Setup(state);
    // 48.
    if (auto* s = _uiAngleService.get()) s->Setup(&state.gameState);
    // 49.
    if (auto* s = _sessionService.get()) s->Setup(&state, _spatialAnchorService.get());
    // 50.
    if (auto* s = _spawnTitleStep.get()) s->Setup(_staticPuzzleLoader.get());
    // 51.
    if (auto* s = _sceneCollisionService.get()) s->Setup(_pieceCollection.get(), _puzzleMovement.get(), &state);
    // 52.
    if (dataSet.buildType != BuildType::demo)
        if (auto* s = _puzzleSongService.get()) s->Setup(&state);
    // 53. The group is complete already, so progress is loaded right here.
    connections() += _group.Subscribe([this] { LoadProgress(); });
    // 54.
    Analytics::Subscribe(std::make_shared<AmplitudeAndroidAnalytics>(state));
    // 55.
    if (auto* s = _objectPools.get()) s->Setup();
    // 56.
    if (_gridMat) _gridMat->setColor(engine::Material::kMainColor, engine::Color{0, 0, 0, 1});
    // 57.
    if (auto* s = _pieceCollection.get()) s->Setup(&state);
    // 58.
    if (auto* s = _saveFilePresenter.get()) s->Setup(&state.saveFileModel);
    // 59.
    if (auto* s = communityPuzzleController.get()) s->Setup(&state.communityLevels);
    // 60.
    if (auto* s = _stageDebugger.get()) s->Setup(_stageSet.get(), state.volumeTwo.get());
    // 61.
    startRoutine(RuntimeSetup());
    // 62.
    if (auto* s = _stateDebugger.get()) s->Setup(&state);
    // 63.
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
    // 5.
    if (auto* s = _saveFileService.get())
        s->Setup(state, _grid.get(), _pieceCollection.get(), _cameraFader.get(), _introService.get(), _warningMenu.get(),
                 _staticPuzzleLoader.get());
    _loadTimeStamp = world().clock().unscaledTime();
    _progressLoaded = true;
}

engine::Routine Setup::RuntimeSetup() {
    for (int i = 0; i < 3; ++i) co_await engine::next_frame();
    while (true) {
        if (ReadyForSetup()) {
            SecondWave();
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

bool Setup::ReadyForSetup() {
    State& state = *_state;
    if (ScriptDefine::MockVR && !state.gameState.setupFinished()) return true;
    if (!VrUtils::HmdPresent() || state.gameState.setupFinished()) return false;
    const bool handsActive = HandTracking::I() && HandTracking::I()->IsActive();
    if (!ControllersActive() && !handsActive) return false;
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
    const bool handsActive = HandTracking::I() && HandTracking::I()->IsActive();
    if (!handsActive && !ControllersActive()) {
        std::string text = Localisation::GetLocalisedValue(VrUtils::SupportsHandTracking()
                                                               ? "alert_startup_noControllerHandsOculus"
                                                               : "alert_startup_noControllerNoHands");
        if (GameState::platform == Platform::steam && VrUtils::GetSDK() != SDK::openXr)
            text += "\n\n SteamVR's OpenXR plugin may be enabled which interferes with Tessorin's controls. "
                    "Launch the game in OpenXR mode instead.";
        ShowWarning(text);
    }
}

void Setup::SecondWave() {
    State& state = *_state;
    // 1.
    if (ReadableTip* tip = startWarning.get()) tip->object().setActive(false);
    // 2.
    if constexpr (ScriptDefine::MockVR) MockVrSetup mock;
    // 3.
    if (auto* s = _inputManager.get()) s->Setup();
    // 4.
    if (auto* s = _controllerSetup.get()) s->Setup(&state);
    // 5.
    if (auto* s = _player.get()) s->Setup();
    // 6.
    if (auto* s = _stateBehaviourInitializer.get()) s->SetupStateBehaviours(&state);
    // 7.
    _playerVariableSaver = std::make_unique<PlayerVariableSaver>(state);
    // 8.
    if (auto* s = _puzzleMovement.get()) s->Setup();
    // 9.
    if (auto* s = _piecePositionService.get()) s->Setup(_pieceCollection.get(), _puzzelPosition.get());
    // 10.
    if (auto* s = _handTrackingDisclaimerService.get()) s->Setup(&state);
    // 11.
    _resetService = std::make_unique<ResetService>(state, _playerPrefSaver.get(), _playerVariableSaver.get(),
                                                   _cameraFader.get(), _introService.get(), _grid.get(),
                                                   _pieceCollection.get(), _colorThemeService.get());
    // 12.
    Analytics::Subscribe(std::make_shared<MixpanelAnalytics>(state));
    Analytics::Subscribe(std::make_shared<GAAnalytics>(state));
    // 13.
    Analytics::TrackEvent(AnalyticsEvents::openedApp);
    // 14.
    if (auto* s = _passthroughService.get()) s->Setup(&state, &state.colorThemeModel);
    // 15.
    if (auto* s = _sceneService.get()) s->Setup(&state);
    // 16.
    if (auto* s = _levelViewVrui.get()) {
        s->Setup(&state);
        s->PopulateMenu(state.mainStageSet);
    }
    if (auto* s = _levelViewVruiVol2.get()) {
        s->Setup(&state);
        s->PopulateMenu(state.volumeTwo);
    }
    // 17.
    if (auto* s = _introService.get()) s->SetupAndRun(&state);
    // 18.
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
