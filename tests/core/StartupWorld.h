// A headless game for the start-up tests: an empty persistent data folder, the simulated
// headset, one object per scene service the start-up list borrows, and the Setup object,
// activated last so its creation list finds them all. frame() advances headset and world.
#pragma once

#include <memory>
#include <string>

#include "audio/CreditSong.h"
#include "audio/MusicStateMachine.h"
#include "audio/PuzzleSongService.h"
#include "core/framework/StateBehaviourInitializer.h"
#include "flows/slots/SaveFileService.h"
#include "core/settings/VolumeService.h"
#include "scene/Setup.h"
#include "core/state/State.h"
#include "editor/EditorController.h"
#include "editor/EditorService.h"
#include "editor/UndoService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/PersistentData.h"
#include "input/Calibration.h"
#include "input/ControllerSetup.h"
#include "input/HandOverlapService.h"
#include "input/HandTracking.h"
#include "input/InputManager.h"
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
#include "mixed_reality/MixedRealityCamService.h"
#include "mixed_reality/PassthroughService.h"
#include "mixed_reality/SceneCollisionSolverService.h"
#include "mixed_reality/SceneService.h"
#include "mixed_reality/SessionService.h"
#include "mixed_reality/SpatialAnchorService.h"
#include "mixed_reality/SpectatorCamService.h"
#include "platform/sim/SimulatedHeadset.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PiecePositionService.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzleMovement.h"
#include "play/PuzzlePosition.h"
#include "ui/CameraFader.h"
#include "ui/KeyboardController.h"
#include "ui/MenuService.h"
#include "ui/PageGroup.h"

struct StartupWorld {
    static constexpr float kDt = 0.5f;

    engine::World world;
    Setup* setup = nullptr;
    ReadableTip* tip = nullptr;
    IntroService* intro = nullptr;
    CameraFader* fader = nullptr;
    LevelViewVrui* levels = nullptr;
    Player* player = nullptr;
    PuzzleMovement* movement = nullptr;
    Tessorin::InputManager* inputManager = nullptr;

    template <class T>
    T& add(const std::string& name) {
        return world.createObject(name).addComponent<T>();
    }

    // `before` runs on the Setup component before it is created (content, wiring).
    template <class F>
    explicit StartupWorld(F&& before) {
        VrUtils::ResetForTests();
        add<HandTracking>("HandTracking");
        tip = &add<ReadableTip>("StartWarning");
        tip->object().setActive(false);
        intro = &add<IntroService>("IntroService");
        fader = &add<CameraFader>("CameraFader");
        levels = &add<LevelViewVrui>("LevelViewVrui");
        player = &add<Player>("Player");
        movement = &add<PuzzleMovement>("PuzzleMovement");
        inputManager = &add<Tessorin::InputManager>("InputManager");

        engine::SceneObject& root = world.createObject("Setup");
        root.setActive(false);
        setup = &root.addComponent<Setup>();
        Setup& s = *setup;
        s.dataSet.stageSet = R"({"meta":{"name":"TessorinFull"},"stages":[]})";
        s.volumeTwoSet = R"({"meta":{"name":"VolumeTwo"},"stages":[]})";
        s.startWarning = tip;
        s._introService = intro;
        s._cameraFader = fader;
        s._levelViewVrui = levels;
        s._player = player;
        s._puzzleMovement = movement;
        s._inputManager = inputManager;
        s._puzzleLoader = &add<PuzzleLoader>("PuzzleLoader");
        s._grid = &add<Grid>("Grid");
        s._controllerSetup = &add<ControllerSetup>("ControllerSetup");
        s._piecePositionService = &add<PiecePositionService>("PiecePositionService");
        s._puzzelPosition = &add<PuzzlePosition>("PuzzlePosition");
        s._menuService = &add<MenuService>("MenuService");
        s._menuGroup = &add<Tessorin::PageGroup>("MenuGroup");
        s._calibration = &add<Calibration>("Calibration");
        s._recalibrationService = &add<RecalibrationService>("RecalibrationService");
        s._puzzleSongService = &add<PuzzleSongService>("PuzzleSongService");
        s._creditSong = &add<CreditSong>("CreditSong");
        s._optionsService = &add<OptionsService>("OptionsService");
        s._musicStateMachine = &add<MusicStateMachine>("MusicStateMachine");
        s._spectatorCam = &add<SpectatorCamService>("SpectatorCam");
        s._mixedRealityCamService = &add<MixedRealityCamService>("MixedRealityCam");
        s._colorThemeService = &add<ColorThemeService>("ColorThemeService");
        s._handTrackingDisclaimerService = &add<HandTrackingDisclaimerService>("HtDisclaimer");
        s._handOverlapService = &add<HandOverlapService>("HandOverlap");
        s._editorService = &add<EditorService>("EditorService");
        s._passthroughService = &add<PassthroughService>("Passthrough");
        s._undoService = &add<Tessorin::UndoService>("UndoService");
        s._sceneService = &add<SceneService>("SceneService");
        s._uiAngleService = &add<UiAngleService>("UiAngle");
        s._sessionService = &add<Tessorin::SessionService>("SessionService");
        s._spatialAnchorService = &add<SpatialAnchorService>("SpatialAnchors");
        s._spawnTitleStep = &add<SpawnTitleStep>("SpawnTitleStep");
        s._sceneCollisionService = &add<SceneCollisionSolverService>("SceneCollision");
        s._stateBehaviourInitializer = &add<StateBehaviourInitializer>("Initializer");
        s._pieceCollection = &add<PieceCollection>("PieceCollection");
        s._saveFilePresenter = &add<SaveFilePresenter>("SaveFilePresenter");
        s._warningMenu = &add<WarningMenu>("WarningMenu");
        s._keyboardController = &add<KeyboardController>("Keyboard");
        s.editorController = &add<EditorController>("EditorController");
        s.communityPuzzleController = &add<CommunityPuzzleController>("CommunityPuzzles");
        s._volumeService = &add<VolumeService>("VolumeService");
        s._saveFileService = &add<SaveFileService>("SaveFileService");
        before(s);
        root.setActive(true);
    }
    StartupWorld() : StartupWorld([](Setup&) {}) {}

    State& state() { return *setup->state(); }
    bool finished() { return state().gameState.setupFinished(); }

    void frame() {
        platform::SimulatedHeadset::current().update(kDt);
        world.step(kDt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};
