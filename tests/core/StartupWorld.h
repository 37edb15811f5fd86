// A headless game for the start-up tests: the game scene as the game builds it, with small
// stage sets (and whatever `before` changes of the wired Setup), on the simulated headset
// the test installs. frame() advances headset and world.
#pragma once

#include <string>

#include "core/headset/VrUtils.h"
#include "core/state/ScriptDefine.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/PersistentData.h"
#include "input/InputManager.h"
#include "input/Player.h"
#include "menus/IntroService.h"
#include "menus/LevelViewVrui.h"
#include "menus/ReadableTip.h"
#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"
#include "play/PuzzleMovement.h"
#include "scene/GameScene.h"
#include "scene/Setup.h"
#include "ui/CameraFader.h"

struct StartupWorld {
    static constexpr float kDt = 0.25f;  // under the clock's 1/3 s cap

    engine::World world;
    Setup* setup = nullptr;
    ReadableTip* tip = nullptr;
    IntroService* intro = nullptr;
    CameraFader* fader = nullptr;
    LevelViewVrui* levels = nullptr;
    Player* player = nullptr;
    PuzzleMovement* movement = nullptr;
    Tessorin::InputManager* inputManager = nullptr;

    // `before` runs on the wired Setup component before it is created; `mockVr` makes the
    // run the desktop mock build before the scene is built, so the rig choice sees it.
    template <class F>
    explicit StartupWorld(F&& before, bool mockVr = false) {
        ScriptDefine::SetMockVR(mockVr);
        GameScene::Overrides overrides;
        overrides.beforeStart = [&](Setup& s) {
            s.dataSet.stageSet = R"({"meta":{"name":"TessorinFull"},"stages":[]})";
            s.volumeTwoSet = R"({"meta":{"name":"VolumeTwo"},"stages":[]})";
            s.testPuzzles.clear();
            before(s);
        };
        setup = GameScene::Build(world, overrides).setup;
        tip = setup->startWarning.get();
        intro = setup->_introService.get();
        fader = setup->_cameraFader.get();
        levels = setup->_levelViewVrui.get();
        player = setup->_player.get();
        movement = setup->_puzzleMovement.get();
        inputManager = setup->_inputManager.get();
    }
    StartupWorld() : StartupWorld([](Setup&) {}) {}

    State& state() { return *setup->state(); }
    bool finished() { return state().gameState.setupFinished(); }

    void frame() {
        platform::installed<platform::HeadsetBackend>().update(kDt);
        world.step(kDt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};
