// Cost of one world step with 2,000 live behaviours, 200 running routines and 100 pending
// delayed calls, against a plain loop of 2,000 virtual calls. Counters:
//   allocs_per_frame  heap allocations in a steady frame (global operator new is counted
//                     here); must be 0
//   per_behaviour_vs_virtual_call
//                     the frame's cost per behaviour over the cost per object of a plain
//                     loop of virtual calls over 2,000 objects
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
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

struct Ticker : engine::Behaviour {
    int frames = 0;
    void onFrame() override { ++frames; }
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

// The baseline: what one frame callback would cost as a bare virtual call.
struct Plain {
    virtual ~Plain() = default;
    virtual void tick() = 0;
};
struct PlainA : Plain {
    int frames = 0;
    void tick() override { ++frames; }
};
struct PlainB : Plain {
    int frames = 0;
    void tick() override { frames += 2; }
};

std::vector<std::unique_ptr<Plain>> plainObjects() {
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < Behaviours; ++i) {
        if (i % 2) objects.push_back(std::make_unique<PlainA>());
        else objects.push_back(std::make_unique<PlainB>());
    }
    return objects;
}

void virtualLoop(std::vector<std::unique_ptr<Plain>>& objects) {
    for (auto& o : objects) {
        o->tick();
        benchmark::ClobberMemory();
    }
}

// Mean nanoseconds of one loop over all objects.
double virtualLoopNanoseconds() {
    auto objects = plainObjects();
    constexpr int Loops = 5000;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < Loops; ++i) virtualLoop(objects);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - begin).count() / Loops;
}

void BM_VirtualCalls(benchmark::State& state) {
    auto objects = plainObjects();
    for (auto _ : state) virtualLoop(objects);
}
BENCHMARK(BM_VirtualCalls)->Unit(benchmark::kMicrosecond);

void BM_WorldStep(benchmark::State& state) {
    engine::World world;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < Behaviours; ++i) tickers.push_back(&world.createObject("ticker").addComponent<Ticker>());
    int counter = 0;
    for (int i = 0; i < Routines; ++i) tickers[static_cast<std::size_t>(i)]->startRoutine(pulse(counter, i));
    int calls = 0;
    for (int i = 0; i < DelayedCalls; ++i) {
        Ticker& host = *tickers[static_cast<std::size_t>(i * 7 % Behaviours)];
        if (i % 2) host.invokeRepeating([&calls] { ++calls; }, Dt, Dt);  // due every frame
        else host.invoke([&calls] { ++calls; }, 1e6f);                   // waits the whole run
    }
    for (int i = 0; i < 10; ++i) world.step(Dt);  // reach steady capacities

    std::size_t allocations = 0;
    double frameNs = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        const auto begin = std::chrono::steady_clock::now();
        world.step(Dt);
        const auto end = std::chrono::steady_clock::now();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        frameNs += std::chrono::duration<double, std::nano>(end - begin).count();
    }
    benchmark::DoNotOptimize(counter);
    benchmark::DoNotOptimize(calls);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    const double perBehaviour = frameNs / iterations / Behaviours;
    const double perVirtualCall = virtualLoopNanoseconds() / Behaviours;
    state.counters["per_behaviour_vs_virtual_call"] = perBehaviour / perVirtualCall;
    state.counters["live_behaviours"] = static_cast<double>(world.liveBehaviourCount());
    state.counters["routines"] = static_cast<double>(world.routineCount());
    state.counters["delayed_calls"] = static_cast<double>(world.delayedCallCount());
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
