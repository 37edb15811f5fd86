// Advances a headset back end once per world frame, after the fixed steps and before
// any frame callback, so every behaviour of a frame reads the same sampled headset frame
// and sees each down/up edge exactly once. The world does not own it: make it after the
// world and destroy it before (it unregisters itself); the back end outlives it.
#pragma once

#include "engine/core/FixedStepSystem.h"
#include "engine/core/World.h"
#include "platform/backend/HeadsetBackend.h"

namespace platform {

class HeadsetFrameDriver final : public engine::FixedStepSystem {
public:
    HeadsetFrameDriver(engine::World& world, HeadsetBackend& headset);
    ~HeadsetFrameDriver() override;
    HeadsetFrameDriver(const HeadsetFrameDriver&) = delete;
    HeadsetFrameDriver& operator=(const HeadsetFrameDriver&) = delete;

    void fixedStep(float) override {}
    // The world's one per-frame hook ahead of the frame callbacks.
    void afterFixedSteps() override;

private:
    engine::World& _world;
    HeadsetBackend& _headset;
};

}  // namespace platform
