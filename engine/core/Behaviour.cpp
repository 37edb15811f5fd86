/*
 * Ties a behaviour's lifecycle to its world: going live enters it in the live list and, the first
 * time, in the queue of pending starts. Routines and delayed calls are forwarded to the world's
 * schedulers with this behaviour as host, which is how engineDestroyed() can cancel them together.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::Behaviour() { _behaviour = this; }

Behaviour::~Behaviour() = default;

void Behaviour::engineCreated() { onCreated(); }

void Behaviour::engineEnabled() {
    World& w = world();
    w._live.add(this);
    // A behaviour disabled and enabled again before its start is still queued, so it must not be
    // added twice.
    if (!_started && !_startQueued) {
        _startQueued = true;
        w._pendingStarts.push_back(this);
    }
    onEnabled();
}

void Behaviour::engineDisabled() {
    world()._live.remove(this);
    onDisabled();
}

void Behaviour::engineDestroyed() {
    World& w = world();
    w._routines.stopAll(*this);
    w._delayed.cancelAll(*this);
    // A behaviour whose object was never active had no created callback, so it gets no destroyed
    // one.
    if (_created) callSafely(*this, "destroyed", [&] { onDestroyed(); });
    // Comes after onDestroyed(), so subscriptions added there are dropped too.
    _connections.disconnectAll();
    // Whatever onDestroyed started goes too.
    w._routines.stopAll(*this);
    w._delayed.cancelAll(*this);
    if (_startQueued) {
        // The entry is nulled, not erased, so the other entries keep their positions. The cast
        // gives both values the one type std::replace needs.
        std::replace(w._pendingStarts.begin(), w._pendingStarts.end(), this, static_cast<Behaviour*>(nullptr));
        _startQueued = false;
    }
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (!routine.valid()) return {};
    World& w = world();
    // Only the object's activity counts here: a disabled behaviour on an active object may start
    // routines.
    if (!object().activeInHierarchy() || _dying || w._tearingDown) {
        log::error("[" + className() + "] cannot start a routine: object \"" + name() + "\" is inactive");
        return {};
    }
    return w._routines.start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) { world()._routines.stop(*this, handle); }

void Behaviour::stopAllRoutines() { world()._routines.stopAll(*this); }

bool Behaviour::isRunning(RoutineHandle handle) const { return world()._routines.running(*this, handle); }

InvokeHandle Behaviour::invoke(std::function<void()> fn, float delay) {
    World& w = world();
    if (_dying || w._tearingDown) return {};
    return w._delayed.schedule(*this, std::move(fn), delay, 0);
}

InvokeHandle Behaviour::invokeRepeating(std::function<void()> fn, float delay, float interval) {
    World& w = world();
    if (_dying || w._tearingDown) return {};
    // Written as a negation so NaN is refused too. An interval of 0 would make the scheduler treat
    // the call as a single one.
    if (!(interval > 0)) {
        log::error("[" + className() + "] a repeating call needs an interval above 0");
        return {};
    }
    return w._delayed.schedule(*this, std::move(fn), delay, interval);
}

void Behaviour::cancelInvoke(InvokeHandle handle) { world()._delayed.cancel(*this, handle); }

void Behaviour::cancelInvokes() { world()._delayed.cancelAll(*this); }

bool Behaviour::isInvoking(InvokeHandle handle) const { return world()._delayed.pending(*this, handle); }

}  // namespace engine
