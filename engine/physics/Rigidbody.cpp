/*
 * Keeps a body's settings in fields and mirrors them into the physics world once the body has a
 * slot there. Setters store first and forward only when `_slot` is set, so values given earlier
 * are kept until `apply` sends them in bulk. Velocities, forces, sleep state and sweeps also need
 * `_live`. `_physics` is used without a null check after `_slot` is tested, so a set slot must
 * imply a set `_physics`. No method here assigns `_slot` or `_live`; that is left to the friend
 * classes.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Rigidbody::~Rigidbody() = default;

// Sends the stored settings in one go. It tests nothing, so the caller must make sure that
// `_physics` and `_slot` are set.
void Rigidbody::apply() {
    PhysicsWorld& s = _physics->server();
    s.setMass(_slot, _mass);
    s.setKinematic(_slot, _kinematic);
    s.setUseGravity(_slot, _useGravity);
    s.setDrag(_slot, _drag, _angularDrag);
    s.setMaxAngularVelocity(_slot, _maxAngular);
    s.setCollisionDetection(_slot, _ccd);
    s.setVelocity(_slot, _velocity);
    s.setAngularVelocity(_slot, _angularVelocity);
}

void Rigidbody::setMass(float mass) {
    // The negated test also refuses NaN, for which every comparison is false; infinity passes it
    // and needs the second check.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        log::warning("[Rigidbody] mass must be above 0, got " + std::to_string(mass));
        return;
    }
    _mass = mass;
    if (_slot) _physics->server().setMass(_slot, mass);
}

void Rigidbody::setUseGravity(bool on) {
    _useGravity = on;
    if (_slot) _physics->server().setUseGravity(_slot, on);
}

void Rigidbody::setKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    if (!_slot) return;
    // The body takes its transform's pose when it changes kind.
    _physics->syncTransforms();
    _physics->server().setKinematic(_slot, kinematic);
    // Gravity is sent again from the stored flag, which may have been changed while the body was
    // kinematic.
    if (!kinematic) _physics->server().setUseGravity(_slot, _useGravity);
}

void Rigidbody::setDrag(float drag) {
    _drag = drag < 0 ? 0 : drag;
    // The server takes both drags in one call, so the stored angular drag goes along unchanged.
    if (_slot) _physics->server().setDrag(_slot, _drag, _angularDrag);
}

void Rigidbody::setAngularDrag(float drag) {
    _angularDrag = drag < 0 ? 0 : drag;
    if (_slot) _physics->server().setDrag(_slot, _drag, _angularDrag);
}

void Rigidbody::setMaxAngularVelocity(float w) {
    _maxAngular = w < 0 ? 0 : w;
    if (_slot) _physics->server().setMaxAngularVelocity(_slot, _maxAngular);
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    _ccd = mode;
    if (_slot) _physics->server().setCollisionDetection(_slot, mode);
}

Vector3 Rigidbody::velocity() const {
    if (_kinematic) return Vector3(0.0f);
    // While live, the simulation's value counts, since steps change it; otherwise the last value
    // set is returned.
    return _slot && _live ? _physics->server().velocity(_slot) : _velocity;
}

void Rigidbody::setVelocity(const Vector3& v) {
    if (_kinematic) return;
    _velocity = v;
    if (_slot && _live) _physics->server().setVelocity(_slot, v);
}

Vector3 Rigidbody::angularVelocity() const {
    if (_kinematic) return Vector3(0.0f);
    return _slot && _live ? _physics->server().angularVelocity(_slot) : _angularVelocity;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (_kinematic) return;
    Vector3 c = w;
    const float len = glm::length(c);
    // Scales the vector down to the cap and keeps its axis: with a cap of 7, (0, 14, 0) is
    // multiplied by 0.5 and becomes (0, 7, 0).
    if (len > _maxAngular && len > 0) c *= _maxAngular / len;
    _angularVelocity = c;
    if (_slot && _live) _physics->server().setAngularVelocity(_slot, c);
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    // A force on a body that is not live is dropped, not kept for later.
    if (_slot && _live) _physics->server().addForce(_slot, force, mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    if (_slot && _live) _physics->server().addTorque(_slot, torque, mode);
}

Vector3 Rigidbody::position() const {
    if (!_slot) return transform().position();
    // Pending transform changes go in first, so the pose read back includes them.
    _physics->syncTransforms();
    return _physics->server().bodyPosition(_slot);
}

Quaternion Rigidbody::rotation() const {
    if (!_slot) return transform().rotation();
    _physics->syncTransforms();
    return _physics->server().bodyRotation(_slot);
}

void Rigidbody::setPosition(const Vector3& p) {
    // `rotation()` syncs transforms before the new pose is written, so an earlier transform change
    // cannot overwrite it in a later sync.
    if (_slot) _physics->server().setBodyPose(_slot, p, rotation());
}

void Rigidbody::setRotation(const Quaternion& q) {
    if (_slot) _physics->server().setBodyPose(_slot, position(), q);
}

void Rigidbody::movePosition(const Vector3& p) {
    if (!_slot) return;
    _physics->server().movePosition(_slot, p);
    _moved = true;
}

void Rigidbody::moveRotation(const Quaternion& q) {
    if (!_slot) return;
    _physics->server().moveRotation(_slot, q);
    _moved = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (!_slot) return transform().position();
    _physics->syncTransforms();
    return _physics->server().worldCenterOfMass(_slot);
}

bool Rigidbody::isSleeping() const { return _slot && _live && _physics->server().isSleeping(_slot); }

void Rigidbody::wakeUp() {
    if (_slot && _live) _physics->server().wakeUp(_slot);
}

bool Rigidbody::sweepTest(const Vector3& direction, RaycastHit& hit, float maxDistance, QueryTriggers triggers) {
    // On this early return `hit` is left as the caller passed it.
    if (!_slot || !_live) return false;
    _physics->syncTransforms();
    return _physics->server().sweepBody(_slot, direction, maxDistance, hit, triggers);
}

void Rigidbody::engineEnabled() {
    // Must be set before `bodyLive`, which receives this body and may reach it through friend
    // access.
    _physics = &Physics::of(world());
    _physics->bodyLive(*this);
}

void Rigidbody::engineDisabled() {
    if (_physics) _physics->bodyGone(*this);
}

void Rigidbody::engineDestroyed() {
    // `_physics` stays set through a disable and is cleared only here, after the last call that
    // needs it.
    if (_physics) _physics->bodyDestroyed(*this);
    _physics = nullptr;
}

}  // namespace engine
