/*
 * Holds scheduled calls in pooled slots: schedule() takes a free slot and appends it to the active
 * list, run() fires what is due, and release() returns the slot. While a loop walks the active
 * list, _iterating holds back compaction, so released entries stay as null holes until the
 * outermost loop ends.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"

namespace engine::detail {

InvokeHandle DelayedCalls::schedule(Behaviour& host, std::function<void()> fn, double delay, double interval) {
    if (!fn) return {};
    Call* call;
    if (!_free.empty()) {
        call = _free.back();
        _free.pop_back();
    } else {
        _storage.push_back(std::make_unique<Call>());
        call = _storage.back().get();
    }
    // A reused slot gets a fresh id, so an old handle cannot reach the new call. Ids start at 1,
    // as 0 means no call.
    call->id = ++_nextId;
    call->host = &host;
    call->fn = std::move(fn);
    call->due = _clock.frameTimeExact() + (delay > 0 ? delay : 0);
    call->interval = interval;
    call->cancelled = false;
    call->running = false;
    call->index = _active.size();
    _active.push_back(call);
    ++host._invokeCount;
    return {call->id};
}

void DelayedCalls::release(Call* call) {
    _active[call->index] = nullptr;
    ++_holes;
    --call->host->_invokeCount;
    call->host = nullptr;
    call->fn = nullptr;
    _free.push_back(call);
    if (_iterating == 0) compact();
}

DelayedCalls::Call* DelayedCalls::find(const Behaviour& host, std::uint64_t id) const {
    if (id == 0 || host._invokeCount == 0) return nullptr;
    // A handle that belongs to another host finds nothing.
    for (Call* c : _active)
        if (c && c->id == id) return c->host == &host && !c->cancelled ? c : nullptr;
    return nullptr;
}

void DelayedCalls::cancel(const Behaviour& host, InvokeHandle handle) {
    Call* c = find(host, handle.id);
    if (!c) return;
    c->cancelled = true;
    // A call that cancels itself is still executing its function, so run() releases the slot once
    // it returns.
    if (!c->running) release(c);
}

void DelayedCalls::cancelAll(const Behaviour& host) {
    if (host._invokeCount == 0) return;
    // Without this, release() could compact the vector under the loop.
    ++_iterating;
    for (Call* c : _active) {
        if (!c || c->host != &host || c->cancelled) continue;
        c->cancelled = true;
        if (!c->running) release(c);
    }
    --_iterating;
    if (_iterating == 0) compact();
}

void DelayedCalls::cancelEverything() {
    ++_iterating;
    for (Call* c : _active) {
        if (!c || c->cancelled) continue;
        c->cancelled = true;
        if (!c->running) release(c);
    }
    --_iterating;
    if (_iterating == 0) compact();
}

bool DelayedCalls::pending(const Behaviour& host, InvokeHandle handle) const { return find(host, handle.id) != nullptr; }

void DelayedCalls::run() {
    ++_iterating;
    const double now = _clock.frameTimeExact() + Clock::Slack;
    // Calls scheduled by a callback land beyond n and wait for the next run(), even with zero
    // delay.
    const std::size_t n = _active.size();
    for (std::size_t i = 0; i < n; ++i) {
        Call* c = _active[i];
        if (!c || c->cancelled || c->due > now) continue;
        c->running = true;
        callSafely(*c->host, "delayed call", c->fn);
        c->running = false;
        if (c->cancelled || c->interval <= 0) {
            if (!c->cancelled) c->cancelled = true;
            release(c);
        } else {
            // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with
            // interval 0.5 and fired at 1.2, it is next due at 1.5.
            c->due += c->interval;
        }
    }
    --_iterating;
    if (_iterating == 0) compact();
}

void DelayedCalls::compact() {
    if (_holes == 0) return;
    std::size_t out = 0;
    for (Call* c : _active) {
        if (!c) continue;
        // release() clears the slot by this index, so it must follow the move.
        c->index = out;
        _active[out++] = c;
    }
    _active.resize(out);
    _holes = 0;
}

}  // namespace engine::detail
