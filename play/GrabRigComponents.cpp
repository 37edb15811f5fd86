/*
 * Ties the grab rig to game state: the menu flag drives a collider's enabled state, and a grab
 * action's release starts a timed routine. Both subscriptions go into connections(), while the
 * velocity filter polls its body every frame.
 */
#include "play/GrabRigComponents.h"

#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "play/GrabAction.h"

namespace Tessorin {

void GrabColliderManager::EnableGrabCollider(bool menuOpen) {
    if (engine::BoxCollider* collider = _bigGrabCollider.get()) collider->setEnabled(!menuOpen);
}

// Applies the current menu state after subscribing, so a menu that is already open switches the
// collider off without waiting for the next event.
void GrabColliderManager::ForceSetup() {
    State* s = state();
    if (!s) return;
    connections() += s->gameState.menuOpenChanged.subscribe([this](bool open) { EnableGrabCollider(open); });
    EnableGrabCollider(s->gameState.menuOpen());
}

void ConstrainRigidBodyLocal::onStarted() { _rigidBody = object().getComponent<engine::Rigidbody>(); }

void ConstrainRigidBodyLocal::onFrame() {
    engine::Rigidbody* body = _rigidBody.get();
    if (!body) return;
    const engine::Transform& t = transform();
    // A local velocity of (1, 2, 3) becomes (0, 0, 3); a negative z is kept, so backward motion
    // passes too.
    const float forward = t.inverseTransformDirection(body->velocity()).z;
    body->setVelocity(t.transformDirection(engine::Vector3(0, 0, forward)));
}

void BoomerangForce::onStarted() {
    if (GrabAction* grab = object().getComponent<GrabAction>())
        connections() += grab->OnRelease.subscribe([this](const InteractionData&) { startRoutine(RecentlyReleased()); });
}

engine::Routine BoomerangForce::RecentlyReleased() {
    _recentlyReleased = true;
    co_await engine::wait_seconds(_activeTime);
    _recentlyReleased = false;
}

}  // namespace Tessorin
