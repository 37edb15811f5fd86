#include <gtest/gtest.h>

#include "tests/engine_core/SteadyScene.h"
#include "tests/support/AllocationCounter.h"

TEST(World, ASteadyStepOfABusySceneAllocatesNothing) {
    steady::Scene scene;
    const int calls = scene.calls, counter = scene.counter;
    const long before = tess::allocationCount();
    for (int i = 0; i < 200; ++i) scene.world.step(steady::Dt);  // the half-second waits come round too
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // The frames did their work: every behaviour ran, routines resumed, delayed calls came due.
    EXPECT_GT(scene.calls, calls);
    EXPECT_GT(scene.counter, counter);
    EXPECT_EQ(static_cast<steady::TickerA*>(scene.behaviours[1])->frames, 210);
    EXPECT_EQ(scene.world.routineCount(), static_cast<std::size_t>(steady::Routines));
}
