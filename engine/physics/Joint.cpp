/*
 * Turns a joint component's settings into a constraint in the physics server. Every setter ends in
 * rebuild(), which drops the old slot and makes a new one only if both bodies are ready. A live
 * joint without a slot stays registered with Physics, which calls rebuild() again when a body goes
 * live.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() = default;

void Joint::setConnectedBody(Rigidbody* body) {
    _connected = body;
    rebuild();
}

void Joint::setAnchor(const Vector3& a) {
    _anchor = a;
    rebuild();
}

void Joint::setConnectedAnchor(const Vector3& a) {
    _connectedAnchor = a;
    rebuild();
}

void Joint::setAutoConfigureConnectedAnchor(bool on) {
    _autoConnected = on;
    rebuild();
}

void Joint::setBreakForce(float f) {
    _breakForce = f;
    rebuild();
}

void Joint::setBreakTorque(float t) {
    _breakTorque = t;
    rebuild();
}

void Joint::setEnableCollision(bool on) {
    _enableCollision = on;
    rebuild();
}

Vector3 Joint::currentForce() const {
    return _slot && _physics ? _physics->server().jointForce(_slot) : Vector3(0.0f);
}

// Can be called repeatedly: with no slot it only clears the pointers. It needs _physics, so
// callers drop the slot before they clear that pointer.
void Joint::dropSlot() {
    if (_slot && _physics) _physics->server().destroyJoint(_slot);
    _slot = {};
    _body = nullptr;
    _slotConnected = nullptr;
}

void Joint::rebuild() {
    if (!_live || !_physics) return;
    dropSlot();
    if (destroyPending()) return;
    Rigidbody* body = object().getComponent<Rigidbody>();
    if (!body || !body->_slot || !body->isActiveAndEnabled()) return;
    Rigidbody* connected = _connected.get();
    // A connected body that is not ready leaves the joint without a slot, rather than tying it to
    // the world as a null one does.
    if (connected && (!connected->_slot || !connected->isActiveAndEnabled())) return;
    if (connected == body) {
        log::warning("[" + className() + "] a joint cannot connect a body to itself");
        return;
    }
    // The constraint is made from the server's body poses and the anchors from the transforms, so
    // both must agree first.
    _physics->syncTransforms();
    const Transform& t = transform();
    JointDesc d;
    describe(d);
    d.anchor = t.transformPoint(_anchor);
    if (_autoConnected) {
        d.connectedAnchor = d.anchor;
        // The computed anchor is stored for connectedAnchor() to report. A world anchor of (2,1,0)
        // and an unrotated, unscaled connected body at (5,1,0) give (-3,0,0).
        _connectedAnchor = connected ? connected->transform().inverseTransformPoint(d.anchor) : d.anchor;
    } else {
        d.connectedAnchor = connected ? connected->transform().transformPoint(_connectedAnchor) : _connectedAnchor;
    }
    d.frame = t.rotation();
    d.breakForce = _breakForce;
    d.breakTorque = _breakTorque;
    d.enableCollision = _enableCollision;
    _slot = _physics->server().createJoint(this, body->_slot, connected ? connected->_slot : BodyId{}, d);
    _body = body;
    _slotConnected = connected;
}

void Joint::engineEnabled() {
    _physics = &Physics::of(world());
    _live = true;
    // Registered before rebuild(), so a joint that cannot be made yet is already in the list that
    // bodyLive goes through.
    _physics->jointLive(*this);
    rebuild();
    if (!_slot && !object().getComponent<Rigidbody>())
        log::warning("[" + className() + "] needs a Rigidbody on " + object().name());
}

void Joint::engineDisabled() {
    _live = false;
    dropSlot();
    if (_physics) _physics->jointGone(*this);
}

void Joint::engineDestroyed() {
    _live = false;
    dropSlot();
    if (_physics) _physics->jointGone(*this);
    _physics = nullptr;
}

}  // namespace engine
