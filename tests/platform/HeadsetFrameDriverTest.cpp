/*
 * Checks that stepping a World also updates the headset, once per step and ahead of the
 * components' onFrame(). The driver ties the two together, and a watcher component counts what the
 * game would see of one trigger pull.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "platform/headset/ControllerInput.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

namespace {
struct TriggerWatcher : engine::Behaviour {
    int downs = 0, ups = 0, heldFrames = 0;
    void onFrame() override {
        downs += ControllerInput::getDown(Button::PrimaryIndexTrigger, ControllerMask::Right);
        ups += ControllerInput::getUp(Button::PrimaryIndexTrigger, ControllerMask::Right);
        heldFrames += ControllerInput::get(Button::PrimaryIndexTrigger, ControllerMask::Right);
    }
};
}  // namespace

TEST(HeadsetFrameDriver, EveryWorldFrameSamplesTheHeadsetBeforeFrameCallbacks) {
    SimulatedPlatform sim;
    engine::World world;
    HeadsetFrameDriver driver(world, *sim);
    auto& watcher = world.createObject("Watcher").addComponent<TriggerWatcher>();

    world.step(0.016f);
    EXPECT_EQ(sim->frame(), 1u);
    sim->press(Side::Right, ControllerControl::IndexTrigger);
    world.step(0.016f);
    world.step(0.016f);
    sim->release(Side::Right, ControllerControl::IndexTrigger);
    world.step(0.016f);
    world.step(0.016f);
    // The press shows at step 2, is still held at step 3, and the release shows at step 4. That
    // makes one down, two held frames and one up; the fifth step adds nothing.
    EXPECT_EQ(watcher.downs, 1);
    EXPECT_EQ(watcher.ups, 1);
    EXPECT_EQ(watcher.heldFrames, 2);
    EXPECT_EQ(sim->frame(), 5u);

    world.clock().setTimeScale(0.0f);
    world.step(0.016f);
    EXPECT_EQ(sim->frame(), 6u) << "the headset runs on while game time stands still";
}
