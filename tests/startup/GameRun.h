// One run of the whole game for tests: its own simulated platform, world, headset driver
// and scene, stepped at 72 Hz.
#pragma once

#include "core/state/State.h"
#include "engine/core/World.h"
#include "engine/io/Web.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/sim/SimulatedPlatform.h"
#include "scene/GameScene.h"
#include "scene/Setup.h"

struct GameRun {
    static constexpr float FrameSeconds = 1.0f / 72.0f;

    platform::SimulatedPlatform platform;
    engine::World world;
    platform::HeadsetFrameDriver driver{world, platform.headset()};
    GameScene scene;

    GameRun() { scene = GameScene::Build(world); }
    State& state() { return *scene.setup->state(); }
    void frame() {
        engine::Web::shared().pump();
        world.step(FrameSeconds);
    }
    // Frames until start-up has finished; false when it does not within 10 s of frames.
    bool untilSetupFinished() {
        for (int i = 0; i < 720 && !state().gameState.setupFinished(); ++i) frame();
        return state().gameState.setupFinished();
    }
};
