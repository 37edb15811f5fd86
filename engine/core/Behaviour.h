// The base of game components: lifecycle callbacks, timed routines, delayed calls and a
// ConnectionSet whose event subscriptions drop when the behaviour is destroyed. Callback
// order: created (once, when the object is first active), enabled, started (once, just
// before the first frame callback), then each frame: physics step (per fixed step),
// frame, after frame; disabled; destroyed. Inactive objects and disabled behaviours get no
// callbacks. An exception thrown by a callback is caught, logged as "[ClassName] ..." and
// the world goes on. Price: one virtual call per callback per live behaviour.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Routine.h"

namespace engine {

// Defined by engine/physics.
class Collider;
class Collision;

namespace detail {
class BehaviourList;
class RoutineScheduler;
class DelayedCalls;
}  // namespace detail

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    // Starts a routine hosted here and runs it up to its first wait. Refused (and
    // logged) while the object is inactive; the routine is then dropped unrun. Routines
    // stop when the object is deactivated or the behaviour destroyed, not when it is only
    // disabled.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;
    std::size_t routineCount() const { return _routineCount; }

    // Delayed calls go on while the object is inactive or the behaviour disabled; they are
    // cancelled when it is destroyed.
    // Calls `fn` after `delay` seconds of scaled time.
    InvokeHandle invoke(std::function<void()> fn, float delay);
    // Calls `fn` after `delay`, then every `interval` (> 0) seconds of scaled time.
    InvokeHandle invokeRepeating(std::function<void()> fn, float delay, float interval);
    void cancelInvoke(InvokeHandle handle);
    void cancelInvokes();
    bool isInvoking(InvokeHandle handle) const;
    bool isInvoking() const { return _invokeCount > 0; }

    // Subscriptions that drop when this behaviour is destroyed: connections() += ev.subscribe(...)
    ConnectionSet& connections() { return _connections; }

    bool started() const { return _started; }

protected:
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onStarted() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onJointBreak(float /*breakForce*/) {}
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onPause(bool /*paused*/) {}

private:
    friend class World;
    friend class SceneObject;
    friend class detail::BehaviourList;
    friend class detail::RoutineScheduler;
    friend class detail::DelayedCalls;

    void engineCreated() final;
    void engineEnabled() final;
    void engineDisabled() final;
    void engineDestroyed() final;

    ConnectionSet _connections{this};
    std::size_t _liveIndex = 0;
    std::size_t _routineCount = 0;
    std::size_t _invokeCount = 0;
    bool _started = false;
    bool _startQueued = false;
};

}  // namespace engine
