// A scene that keeps the frame loop busy in every way a steady game frame does: 2,000 live
// behaviours of two kinds, 200 routines waiting on each kind of wait, 100 delayed calls
// (half repeating every frame, half pending for the whole run), stepped until its
// capacities have grown. The world-step benchmark times it; a test holds that it
// allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace steady {

constexpr int Behaviours = 2000;
constexpr int Routines = 200;
constexpr int DelayedCalls = 100;
constexpr float Dt = 1.0f / 72.0f;

// The same work as a frame callback, reachable from outside (the benchmark's baseline).
struct Tick {
    virtual ~Tick() = default;
    virtual void tick() = 0;
};

// Two kinds, so neither the world's calls nor a loop over them can be devirtualised.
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

inline engine::Routine pulse(int& counter, int kind) {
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
    int counter = 0;  // routine resumptions
    int calls = 0;    // delayed calls run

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
        for (int i = 0; i < 10; ++i) world.step(Dt);
    }
    template <class T>
    void add(T& b) {
        behaviours.push_back(&b);
        ticks.push_back(&b);
    }
};

}  // namespace steady
