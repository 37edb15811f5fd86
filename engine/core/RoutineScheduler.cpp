/*
 * Runs chains of awaiting coroutines as tasks. start() registers a task and runs it to its first
 * wait, which records in the task the innermost routine and the condition to resume on.
 * resumeFrame() and resumeEndOfFrame() then test those conditions and call run(), which resumes
 * the leaf and finishes the task if it ended, failed or was asked to stop. Since a task lives
 * inside its root coroutine's frame, finishing it frees both, and a running task is only flagged.
 * Finished slots become null holes, closed up once no loop is walking the list.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>

#include "engine/core/Behaviour.h"

namespace engine {

// --- Routine -----------------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    detail::RoutineTask* task = p.task;
    if (!task) return std::noop_coroutine();
    if (p.continuation) {
        // Control passes straight to the awaiting routine. After a failure or a stop request the
        // parent must not go on, so the chain stays suspended and control returns to run(), which
        // destroys it.
        if (!task->failed && !task->stopRequested) return p.continuation;
        return std::noop_coroutine();
    }
    // Only a mark: the frame holding this task is still in use here, so run() destroys it after
    // resume() returns.
    task->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (!task) return;
    // The flag is on the shared task, so an exception in an awaited routine ends the whole chain
    // and the awaiting routine cannot catch it.
    task->failed = true;
    const char* message = "unknown exception";
    std::string text;
    try {
        throw;
    } catch (const std::exception& e) {
        text = e.what();
        message = text.c_str();
    } catch (...) {
    }
    if (task->host) reportCallbackFailure(*task->host, "routine", message);
}

void Routine::promise_type::waitUntil(bool (*pred)(void*), void* ctx) {
    detail::RoutineTask& t = *task;
    // Awaited routines share one task, so the routine that waits must record itself as the one to
    // resume.
    t.leaf = Handle::from_promise(*this);
    t.wait = detail::WaitKind::Until;
    t.frame = t.scheduler->clock().frameCount();
    t.pred = pred;
    t.ctx = ctx;
}

void Routine::promise_type::waitFor(detail::WaitKind kind, double seconds) {
    detail::RoutineTask& t = *task;
    const Clock& clock = t.scheduler->clock();
    t.leaf = Handle::from_promise(*this);
    t.wait = kind;
    t.frame = clock.frameCount();
    switch (kind) {
        case detail::WaitKind::Scaled: t.until = clock.frameTimeExact() + seconds; break;
        case detail::WaitKind::Realtime: t.until = clock.realtimeExact() + seconds; break;
        case detail::WaitKind::EndOfFrame: t.frame = t.scheduler->endOfFrameTarget(); break;
        default: break;
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    // The child joins the parent's task, so its waits, failure and stop requests act on the whole
    // chain.
    c.task = parent.promise().task;
    c.continuation = parent;
    return child;
}

}  // namespace engine

namespace engine::detail {

RoutineHandle RoutineScheduler::start(Behaviour& host, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    RoutineTask* task = &h.promise().own;
    h.promise().task = task;
    task->scheduler = this;
    task->host = &host;
    task->root = h;
    task->leaf = h;
    task->id = ++_nextId;
    task->index = _tasks.size();
    _tasks.push_back(task);
    ++host._routineCount;
    // The id is copied first because run() may finish the task and free it.
    RoutineHandle handle{task->id};
    run(task);
    return handle;
}

void RoutineScheduler::run(RoutineTask* task) {
    task->running = true;
    task->wait = WaitKind::None;
    task->leaf.resume();
    task->running = false;
    if (task->done || task->failed || task->stopRequested) finish(task);
}

void RoutineScheduler::finish(RoutineTask* task) {
    // The slot is emptied, not erased, so the indices used by loops further up the call stack stay
    // valid.
    _tasks[task->index] = nullptr;
    ++_holes;
    --task->host->_routineCount;
    std::coroutine_handle<> root = task->root;
    root.destroy();  // frees `task` too, and the frames of the routines it awaited
    if (_iterating == 0) compact();
}

RoutineTask* RoutineScheduler::find(const Behaviour& host, std::uint64_t id) const {
    if (id == 0 || host._routineCount == 0) return nullptr;
    for (RoutineTask* t : _tasks)
        if (t && t->id == id) return t->host == &host ? t : nullptr;
    return nullptr;
}

void RoutineScheduler::stop(const Behaviour& host, RoutineHandle handle) {
    RoutineTask* t = find(host, handle.id);
    if (!t || t->stopRequested) return;
    // A coroutine that is executing cannot be destroyed, so run() finishes it once it next
    // suspends or ends.
    if (t->running) t->stopRequested = true;
    else finish(t);
}

void RoutineScheduler::stopAll(const Behaviour& host) {
    if (host._routineCount == 0) return;
    // Holding the count above zero keeps finish() from compacting the list under this loop.
    ++_iterating;
    for (std::size_t i = 0; i < _tasks.size() && host._routineCount > 0; ++i) {
        RoutineTask* t = _tasks[i];
        if (!t || t->host != &host || t->stopRequested) continue;
        if (t->running) t->stopRequested = true;
        else finish(t);
    }
    --_iterating;
    if (_iterating == 0) compact();
}

void RoutineScheduler::stopEverything() {
    ++_iterating;
    // The size is read again on each pass, so a routine started while another is being destroyed
    // is reached too.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        RoutineTask* t = _tasks[i];
        if (!t) continue;
        if (t->running) t->stopRequested = true;
        else finish(t);
    }
    --_iterating;
    if (_iterating == 0) compact();
}

bool RoutineScheduler::running(const Behaviour& host, RoutineHandle handle) const {
    RoutineTask* t = find(host, handle.id);
    return t && !t->stopRequested;
}

std::int64_t RoutineScheduler::endOfFrameTarget() const {
    const std::int64_t frame = _clock.frameCount();
    // In frame 7, a wait begun during the step targets 7; one begun outside it or in the
    // end-of-frame phase targets 8.
    return _inStep && !_endOfFramePhase ? frame : frame + 1;
}

bool RoutineScheduler::ready(RoutineTask& t) {
    const std::int64_t frame = _clock.frameCount();
    switch (t.wait) {
        case WaitKind::NextFrame: return frame > t.frame;
        // The frame test is needed as well as the time: a wait of 0 s has already reached its time
        // in the frame it began.
        case WaitKind::Scaled: return frame > t.frame && _clock.frameTimeExact() + Clock::Slack >= t.until;
        case WaitKind::Realtime: return frame > t.frame && _clock.realtimeExact() + Clock::Slack >= t.until;
        case WaitKind::Until:
            if (frame <= t.frame) return false;
            try {
                return t.pred(t.ctx);
            } catch (const std::exception& e) {
                reportCallbackFailure(*t.host, "routine wait condition", e.what());
            } catch (...) {
                reportCallbackFailure(*t.host, "routine wait condition", "unknown exception");
            }
            // A throwing condition ends the routine: resumeFrame() sees the flag and finishes the
            // task without resuming it.
            t.failed = true;
            return false;
        default: return false;
    }
}

void RoutineScheduler::resumeFrame() {
    ++_iterating;
    // Routines started during the loop land past n, so they are not looked at before the next
    // frame.
    const std::size_t n = _tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask* t = _tasks[i];
        if (!t || t->wait == WaitKind::EndOfFrame) continue;
        if (ready(*t)) run(t);
        else if (t->failed) finish(t);
    }
    --_iterating;
    if (_iterating == 0) compact();
}

void RoutineScheduler::resumeEndOfFrame() {
    _endOfFramePhase = true;
    ++_iterating;
    const std::int64_t frame = _clock.frameCount();
    const std::size_t n = _tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask* t = _tasks[i];
        // A target frame that has already passed also counts, so an overdue wait still resumes.
        if (t && t->wait == WaitKind::EndOfFrame && t->frame <= frame) run(t);
    }
    --_iterating;
    if (_iterating == 0) compact();
}

void RoutineScheduler::compact() {
    if (_holes == 0) return;
    std::size_t out = 0;
    for (RoutineTask* t : _tasks) {
        if (!t) continue;
        // finish() clears slots by index, so it must follow the move: [a, null, b] becomes [a, b]
        // and b's index goes from 2 to 1.
        t->index = out;
        _tasks[out++] = t;
    }
    _tasks.resize(out);
    _holes = 0;
}

}  // namespace engine::detail
