/*
 * Connects a collider component to the physics of its world: enabling it finds the Physics
 * instance and registers there, disabling takes it out, and destruction also gives back its server
 * slot. Changes made before the first enabling just wait in the component until colliderLive reads
 * them. Bounds and nearest points are computed from describe() and the current transform, without
 * asking the server.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (_trigger == trigger) return;
    _trigger = trigger;
    if (!_physics || !_slot) return;
    // Changing sides ends the contacts made as the other kind.
    if (_live) {
        _physics->colliderGone(*this);
        _physics->colliderLive(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!_live || !_physics) return nullptr;
    return _physics->findBody(transform());
}

WorldShape Collider::worldShape() const {
    const Transform& t = transform();
    return geometry::place(describe(), t.position(), t.rotation(), Physics::chainScale(t));
}

Bounds Collider::bounds() const {
    if (!_live) return Bounds{};
    const Aabb box = geometry::bounds(worldShape());
    return Bounds::fromMinMax(box.min, box.max);
}

Vector3 Collider::closestPoint(const Vector3& point) const { return geometry::closestPoint(worldShape(), point); }

void Collider::shapeChanged() {
    if (_physics) _physics->colliderShapeChanged(*this);
}

void Collider::engineEnabled() {
    _physics = &Physics::of(world());
    _physics->colliderLive(*this);
}

void Collider::engineDisabled() {
    if (_physics) _physics->colliderGone(*this);
}

void Collider::engineDestroyed() {
    if (!_physics) return;
    _physics->colliderGone(*this);
    if (_slot) {
        // The exit list may already hold entries waiting for an outer callback to finish, so only
        // those added from here on are sent.
        const std::size_t from = _physics->exitList().size();
        _physics->server().destroyCollider(_slot, _physics->exitList());
        _physics->sendExits(from);
    }
    _slot = {};
    _physics = nullptr;
}

}  // namespace engine
