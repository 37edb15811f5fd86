// The promise of play's hot path: once the pools and buffers are warm, picking a placed
// piece up and releasing it onto its cells again, with the frame that follows, allocates
// nothing. Counts every operator new in this test program.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SolvedBlock.h"

namespace {
std::atomic<long> gAllocations{0};
void* counted(std::size_t n) {
    ++gAllocations;
    return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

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
    const long before = gAllocations.load();
    for (std::size_t i = 0; i < 3 * block.views.size(); ++i) {
        block.Cycle(i);
        block.world.step(1.0f / 72);
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_TRUE(block.allPlaced());
}

}  // namespace
