// Four small components of the grab rig: the controller's large grab collider switched
// off while the menu is open, a body that may only move along its own forward axis,
// trigger contacts turned into events, and a flag that stays up for 10 s after a release.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Tessorin {

// Keeps a controller's large grab trigger off while the menu is open, so reaching into
// the menu hovers no piece behind it.
class GrabColliderManager : public StateBehaviour {
public:
    engine::Ref<engine::BoxCollider> _bigGrabCollider;  // scene setting

    void EnableGrabCollider(bool menuOpen);

protected:
    void ForceSetup() override;
};

// Drops the sideways and vertical components of its body's velocity, in its own axes, each frame.
class ConstrainRigidBodyLocal : public engine::Behaviour {
protected:
    void onStarted() override;
    void onFrame() override;

private:
    engine::Ref<engine::Rigidbody> _rigidBody;
};

// Trigger contacts of this object's colliders as events the scene wires.
class ColliderEvent : public engine::Behaviour {
public:
    engine::Event<> OnEnter, OnExit;

protected:
    void onTriggerEnter(engine::Collider&) override { OnEnter.fire(); }
    void onTriggerExit(engine::Collider&) override { OnExit.fire(); }
};

// Raises a flag at every release of this object's grab action and lowers it 10 s of game
// time later. It applies no force.
class BoomerangForce : public engine::Behaviour {
public:
    static constexpr float _activeTime = 10.0f;

    bool recentlyReleased() const { return _recentlyReleased; }

protected:
    void onStarted() override;

private:
    engine::Routine RecentlyReleased();

    bool _recentlyReleased = false;
};

}  // namespace Tessorin
