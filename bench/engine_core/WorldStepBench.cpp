// Cost of one world step of the steady scene (tests/engine_core: 2,000 live behaviours,
// 200 running routines, 100 delayed calls), against the bare limit: a plain loop of one
// virtual call per behaviour over the very same objects (allocated as the scene allocates
// them), as a compiler runs it. Counters:
//   allocs_per_frame  heap allocations in a steady frame (tests/support counts every
//                     operator new); must be 0
//   per_behaviour_vs_virtual_call
//                     the frame's cost per behaviour over the cost of one call of that loop
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "tests/engine_core/SteadyScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

using steady::Behaviours;
using steady::Dt;
using steady::Scene;
using steady::Tick;

// The baseline loop: one virtual call per object, nothing between the calls.
void virtualLoop(const std::vector<Tick*>& ticks) {
    for (Tick* t : ticks) t->tick();
}

// Mean nanoseconds of one baseline loop over the scene's objects.
double virtualLoopNanoseconds(const std::vector<Tick*>& ticks) {
    constexpr int Loops = 5000;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < Loops; ++i) {
        virtualLoop(ticks);
        benchmark::ClobberMemory();  // once per loop: the loop itself stays as compiled
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - begin).count() / Loops;
}

void BM_VirtualCalls(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        virtualLoop(scene.ticks);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_VirtualCalls)->Unit(benchmark::kMicrosecond);

void BM_WorldStep(benchmark::State& state) {
    Scene scene;
    std::size_t allocations = 0;
    double frameNs = 0;
    for (auto _ : state) {
        const long before = tess::allocationCount();
        const auto begin = std::chrono::steady_clock::now();
        scene.world.step(Dt);
        const auto end = std::chrono::steady_clock::now();
        allocations += static_cast<std::size_t>(tess::allocationCount() - before);
        frameNs += std::chrono::duration<double, std::nano>(end - begin).count();
    }
    benchmark::DoNotOptimize(scene.counter);
    benchmark::DoNotOptimize(scene.calls);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    const double perBehaviour = frameNs / iterations / Behaviours;
    const double perVirtualCall = virtualLoopNanoseconds(scene.ticks) / Behaviours;
    state.counters["per_behaviour_vs_virtual_call"] = perBehaviour / perVirtualCall;
    state.counters["live_behaviours"] = static_cast<double>(scene.world.liveBehaviourCount());
    state.counters["routines"] = static_cast<double>(scene.world.routineCount());
    state.counters["delayed_calls"] = static_cast<double>(scene.world.delayedCallCount());
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
