// The promise of play's hot path: once the pools and buffers are warm, picking a placed
// piece up and releasing it onto its cells again, with the frame that follows, allocates
// nothing. Counts every operator new in this test program.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "SolvedBlock.h"

namespace {

TEST(PlayAllocation, PickingUpAndReleasingAPlacedPieceAllocatesNothingOnceWarm) {
    SolvedBlock block;
    ASSERT_TRUE(block.allPlaced());
    // Warm: every piece taken and put back once, and past the delayed placement checks.
    for (std::size_t i = 0; i < 2 * block.views.size(); ++i) {
        block.Cycle(i);
        block.world.step(1.0f / 72);
    }
    for (int i = 0; i < 120; ++i) block.world.step(1.0f / 72);
    const long before = tess::allocationCount();
    for (std::size_t i = 0; i < 3 * block.views.size(); ++i) {
        block.Cycle(i);
        block.world.step(1.0f / 72);
    }
    EXPECT_EQ(tess::allocationCount() - before, 0);
    EXPECT_TRUE(block.allPlaced());
}

}  // namespace
