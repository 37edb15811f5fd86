/*
 * Keeps a short list of bodies touched lately: a contact adds its body unless it is already
 * listed, and onFrame drops entries past the timeout.
 */
#include "audio/CollisionListener.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collision.h"

void CollisionListener::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.rigidbody) return;
    for (const auto& [body, time] : _recentCollisions)
        if (body == collision.rigidbody) return;
    // Listed before the contact points are checked, so a contact without any still silences that
    // body for the timeout.
    _recentCollisions.emplace_back(collision.rigidbody, world().clock().unscaledTime());
    if (collision.contactCount > 0) OnBodyCollision.fire(collision);
}

void CollisionListener::onFrame() {
    const float now = world().clock().unscaledTime();
    std::erase_if(_recentCollisions, [now](const auto& entry) { return now - entry.second > CollisionTimeOut; });
}
