// Cost of one world step with 2,000 live behaviours, 200 running routines and 100 pending
// delayed calls, against the bare limit: a plain loop of one virtual call per behaviour
// over the very same objects (allocated as the scene allocates them), as a compiler runs
// it. Counters:
//   allocs_per_frame  heap allocations in a steady frame (global operator new is counted
//                     here); must be 0
//   per_behaviour_vs_virtual_call
//                     the frame's cost per behaviour over the cost of one call of that loop
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/World.h"

namespace {
std::atomic<std::size_t> g_allocations{0};
}

// These replace the global allocation functions as a pair; GCC cannot see that and warns
// about malloc/free meeting new/delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int Behaviours = 2000;
constexpr int Routines = 200;
constexpr int DelayedCalls = 100;
constexpr float Dt = 1.0f / 72.0f;

// What the baseline loop calls: the same work as a frame callback, reachable from outside.
struct Tick {
    virtual ~Tick() = default;
    virtual void tick() = 0;
};

// Two kinds, so neither the world's calls nor the baseline's can be devirtualised.
struct TickerA : engine::Behaviour, Tick {
    int frames = 0;
    void onFrame() override { ++frames; }
    void tick() override { ++frames; }
};
struct TickerB : engine::Behaviour, Tick {
    int frames = 0;
    void onFrame() override { frames += 2; }
    void tick() override { frames += 2; }
};

engine::Routine pulse(int& counter, int kind) {
    for (;;) {
        switch (kind % 4) {
            case 0: co_await engine::next_frame(); break;
            case 1: co_await engine::wait_seconds(Dt); break;
            case 2: co_await engine::wait_realtime(0.5f); break;
            default: co_await engine::wait_until([&counter] { return counter >= 0; }); break;
        }
        ++counter;
    }
}

struct Scene {
    engine::World world;
    std::vector<engine::Behaviour*> behaviours;
    std::vector<Tick*> ticks;
    int counter = 0;
    int calls = 0;

    Scene() {
        for (int i = 0; i < Behaviours; ++i) {
            engine::SceneObject& o = world.createObject("ticker");
            if (i % 2) add(o.addComponent<TickerA>());
            else add(o.addComponent<TickerB>());
        }
        for (int i = 0; i < Routines; ++i) behaviours[static_cast<std::size_t>(i)]->startRoutine(pulse(counter, i));
        for (int i = 0; i < DelayedCalls; ++i) {
            engine::Behaviour& host = *behaviours[static_cast<std::size_t>(i * 7 % Behaviours)];
            if (i % 2) host.invokeRepeating([this] { ++calls; }, Dt, Dt);  // due every frame
            else host.invoke([this] { ++calls; }, 1e6f);                   // waits the whole run
        }
        for (int i = 0; i < 10; ++i) world.step(Dt);  // reach steady capacities
    }
    template <class T>
    void add(T& b) {
        behaviours.push_back(&b);
        ticks.push_back(&b);
    }
};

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
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        const auto begin = std::chrono::steady_clock::now();
        scene.world.step(Dt);
        const auto end = std::chrono::steady_clock::now();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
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
