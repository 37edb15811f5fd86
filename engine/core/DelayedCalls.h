// Delayed and repeating calls (invoke, invoke repeating, cancel), hosted on a behaviour
// and counted in scaled time, so they stall at time scale 0. Separate from routines: they
// run once per frame right after the frame callbacks, in the order they were scheduled;
// a repeating call fires at most once per frame. Engine-internal: game code uses its
// Behaviour. Scheduling allocates a slot only when no freed one is left; firing and
// re-arming allocate nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {

class Behaviour;

// Names one scheduled call so its host can cancel it.
struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(InvokeHandle, InvokeHandle) = default;
};

namespace detail {

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : _clock(clock) {}

    // `interval` > 0 repeats every `interval` seconds after the first call.
    InvokeHandle schedule(Behaviour& host, std::function<void()> fn, double delay, double interval);
    void cancel(const Behaviour& host, InvokeHandle handle);
    void cancelAll(const Behaviour& host);
    void cancelEverything();
    bool pending(const Behaviour& host, InvokeHandle handle) const;
    std::size_t count() const { return _active.size() - _holes; }

    void run();  // the frame's delayed-call phase

private:
    struct Call {
        std::uint64_t id = 0;
        Behaviour* host = nullptr;
        std::function<void()> fn;
        double due = 0;
        double interval = 0;
        std::size_t index = 0;
        bool cancelled = false;
        bool running = false;
    };
    void release(Call* call);
    void compact();
    Call* find(const Behaviour& host, std::uint64_t id) const;

    const Clock& _clock;
    std::vector<std::unique_ptr<Call>> _storage;
    std::vector<Call*> _free;
    std::vector<Call*> _active;
    std::size_t _holes = 0;
    int _iterating = 0;
    std::uint64_t _nextId = 0;
};

}  // namespace detail
}  // namespace engine
