// One frame of play on a solved 60-cell, 12-piece puzzle: a placed piece picked up (its
// cells freed) and released onto its cells again through the piece view, then the world
// step; beside it the snap alone (pickup and release) and the world step alone of the
// same scene, the baseline to read the others against. Allocations are counted per
// iteration (tests/support counts every operator new) and must read 0 once the pools are warm.
#include <benchmark/benchmark.h>


#include "engine/core/Log.h"
#include "tests/play/SolvedBlock.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float Frame = 1.0f / 72;

// The scene, warmed: every piece cycled twice and the delayed placement checks run out.
SolvedBlock& Scene() {
    static SolvedBlock* block = [] {
        auto* b = new SolvedBlock();
        for (std::size_t i = 0; i < 2 * b->views.size(); ++i) {
            b->Cycle(i);
            b->world.step(Frame);
        }
        for (int i = 0; i < 120; ++i) b->world.step(Frame);
        return b;
    }();
    return *block;
}

void Report(benchmark::State& state, long before) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(tess::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStepOfTheScene(benchmark::State& state) {
    SolvedBlock& block = Scene();
    const long before = tess::allocationCount();
    for (auto _ : state) block.world.step(Frame);
    Report(state, before);
}
BENCHMARK(BM_PhysicsStepOfTheScene);

void BM_SnapPickupAndRelease(benchmark::State& state) {
    SolvedBlock& block = Scene();
    std::size_t i = 0;
    const long before = tess::allocationCount();
    for (auto _ : state) block.Cycle(i++);
    Report(state, before);
    if (!block.allPlaced()) state.SkipWithError("a release did not snap back");
}
BENCHMARK(BM_SnapPickupAndRelease);

void BM_FrameWithOneSnap(benchmark::State& state) {
    SolvedBlock& block = Scene();
    std::size_t i = 0;
    const long before = tess::allocationCount();
    for (auto _ : state) {
        block.Cycle(i++);
        block.world.step(Frame);
    }
    Report(state, before);
    if (!block.allPlaced()) state.SkipWithError("a release did not snap back");
}
BENCHMARK(BM_FrameWithOneSnap);

}  // namespace

BENCHMARK_MAIN();
