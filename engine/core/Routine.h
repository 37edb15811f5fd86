// Timed routines: C++20 coroutines hosted on a behaviour and resumed by its world once
// per frame. Starting one runs it at once up to its first wait; every wait, also one of
// 0 s, resumes no earlier than the next frame. A routine may co_await another, which then
// runs inside it (same host; stopping the outer one ends both).
//
//   engine::Routine fadeIn() { co_await engine::wait_realtime(0.1f); ... }
//   startRoutine(fadeIn());
//
// Price: the coroutine frame is allocated when the routine is created; waiting and
// resuming allocate nothing.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, NextFrame, Scaled, Realtime, EndOfFrame, Until };

// One started routine with the routines it awaits. Lives inside the outermost
// routine's frame.
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    Behaviour* host = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
    std::uint64_t id = 0;
    std::size_t index = 0;
    WaitKind wait = WaitKind::None;
    std::int64_t frame = 0;  // frame the wait began in (end of frame: the frame it waits for)
    double until = 0;
    bool (*pred)(void*) = nullptr;
    void* ctx = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
    bool failed = false;
};
}  // namespace detail

// Names one started routine so its host can stop it. Empty when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask own;               // used when started on a host
        detail::RoutineTask* task = nullptr;   // the task this routine runs in
        std::coroutine_handle<> continuation;  // the routine awaiting this one

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // Suspends until `pred(ctx)` is true, checked once per frame from the next frame
        // on. For custom awaitables (a web request): `ctx` must outlive the wait.
        void waitUntil(bool (*pred)(void*), void* ctx);
        void waitFor(detail::WaitKind kind, double until);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool valid() const { return static_cast<bool>(_handle); }

    // co_await routine: runs it now inside the awaiting routine, resumes when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_handle}; }

private:
    friend class detail::RoutineScheduler;
    explicit Routine(Handle h) : _handle(h) {}
    Handle release() { return std::exchange(_handle, {}); }
    Handle _handle;
};

namespace detail {
struct SimpleWait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().waitFor(kind, seconds); }
    void await_resume() const noexcept {}
};

template <class Pred>
struct UntilWait {
    Pred pred;
    static bool call(void* p) { return static_cast<bool>((*static_cast<Pred*>(p))()); }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().waitUntil(&call, &pred); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine phase.
inline detail::SimpleWait next_frame() { return {detail::WaitKind::NextFrame, 0}; }
// Resumes in the first frame at least `seconds` of scaled time later (stalls at scale 0).
inline detail::SimpleWait wait_seconds(float seconds) { return {detail::WaitKind::Scaled, seconds}; }
// Resumes in the first frame at least `seconds` of real time later, whatever the scale.
inline detail::SimpleWait wait_realtime(float seconds) { return {detail::WaitKind::Realtime, seconds}; }
// Resumes at the end of this frame, after the after-frame callbacks (at the end of the
// next frame when awaited outside a step or already at the end of this one).
inline detail::SimpleWait end_of_frame() { return {detail::WaitKind::EndOfFrame, 0}; }
// Resumes in the first frame from the next one on where `pred()` is true.
template <class Pred>
detail::UntilWait<std::decay_t<Pred>> wait_until(Pred&& pred) {
    return {std::forward<Pred>(pred)};
}

}  // namespace engine
