/*
 * Covers both ends the mixed audio can go to: the null output, driven by world steps, and a sound
 * device, which pulls audio by itself. The device test follows one of two paths, depending on
 * whether the machine can open one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(AudioOutput, TheNullOutputKeepsTheVirtualClockInWholeFrames) {
    World world;
    Audio& audio = Audio::of(world);
    EXPECT_EQ(&audio.output(), &audio.nullOutput());
    // Rounding each step down would give 3 × 666 = 1998 frames, so the fraction has to carry over
    // between steps.
    for (int i = 0; i < 3; ++i) world.step(1.f / 72.f);  // 666.67 frames each
    EXPECT_EQ(audio.framesMixed(), 2000);
    EXPECT_EQ(audio.nullOutput().framesMixed(), 2000);
}

TEST(AudioOutput, TheDeviceOutputPlaysOrLogsOneLineAndLeavesTheNullOutput) {
    auto world = std::make_unique<World>();
    Audio& audio = Audio::of(*world);
    log::Capture capture;
    std::unique_ptr<OpenAlOutput> device = OpenAlOutput::open(audio);
    if (!device) {
        EXPECT_EQ(&audio.output(), &audio.nullOutput());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains("[OpenAlOutput] No sound device"));
        world->step(0.01f);
        EXPECT_EQ(audio.framesMixed(), 480);
        return;
    }
    EXPECT_EQ(&audio.output(), device.get());
    auto& s = world->createObject("s").addComponent<AudioSource>();
    s.setClip(audiokit::sine(440, 0.05f, 0.1f));
    s.play();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The world is not stepped here, so only the device can move the count to 4800 frames, or 0.1
    // s. The deadline keeps a stalled device from hanging the test.
    while (audio.framesMixed() < 4800 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(audio.framesMixed(), 4800);
    // The world may go first: the device stops pulling and outlives it safely.
    world.reset();
    device.reset();
}
