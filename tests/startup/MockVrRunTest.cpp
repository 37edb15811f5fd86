// The desktop mock build is set for one run: with it, start-up goes ahead without a
// headset; the next run in the same process, without it, waits for one.
#include <gtest/gtest.h>

#include "core/headset/VrUtils.h"
#include "core/state/ScriptDefine.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Web.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/sim/SimulatedPlatform.h"
#include "scene/GameScene.h"
#include "scene/Setup.h"

TEST(MockVrRun, StartsWithoutAHeadsetOnlyInTheRunThatSetsIt) {
    engine::TempPersistentData data;
    for (const bool mock : {true, false}) {
        engine::log::Capture quiet;
        platform::HeadsetConfig config;
        config.headsetPresent = false;
        platform::SimulatedPlatform platform(config);
        {
            engine::World world;
            platform::HeadsetFrameDriver driver(world, platform.headset());
            ScriptDefine::SetMockVR(mock);
            GameScene scene = GameScene::Build(world);
            for (int i = 0; i < 144 && !scene.setup->state()->gameState.setupFinished(); ++i) {
                engine::Web::shared().pump();
                world.step(1.0f / 72.0f);
            }
            EXPECT_EQ(scene.setup->state()->gameState.setupFinished(), mock) << (mock ? "mock run" : "plain run");
        }
    }
}
