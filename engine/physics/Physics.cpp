/*
 * Keeps the scene's components and the physics server in step. Colliders, bodies and joints
 * register here when they go live. Each fixed step pushes changed transforms to the server, steps
 * it, writes the simulated poses back, and then reports broken joints and contacts to the
 * behaviours. Change stamps tell the game's moves from the ones written here, so a simulated pose
 * is not sent back as a teleport. Exits gather in one shared list, which is held back while a
 * callback runs. Queries sync the transforms before they ask the server.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Multiplies local scales axis by axis up to the root and leaves rotation out: a parent of (2,1,1)
// and a child of (1,3,1) give (2,3,1).
Vector3 Physics::chainScale(const Transform& t) {
    Vector3 s(1.0f);
    for (const Transform* p = &t; p; p = p->parent()) s *= p->localScale();
    return s;
}

Physics& Physics::of(World& world) {
    if (Physics* p = world.findFixedStepSystem<Physics>()) return *p;
    return static_cast<Physics&>(world.adoptFixedStepSystem(std::make_unique<Physics>(world)));
}

Physics::Physics(World& world) : _world(world) { _world.addFixedStepSystem(*this); }

// Registered components can outlive this object. Clearing their pointers makes their later disable
// and destroy calls skip the server. Joints drop their slots while _physics is still set, because
// dropSlot() needs it.
Physics::~Physics() {
    for (Collider* c : _colliders) {
        c->_slot = {};
        c->_physics = nullptr;
        c->_live = false;
    }
    for (Rigidbody* rb : _bodies) {
        rb->_slot = {};
        rb->_physics = nullptr;
        rb->_live = false;
    }
    for (Joint* j : _joints) {
        j->dropSlot();
        j->_physics = nullptr;
    }
    _world.removeFixedStepSystem(*this);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    _server.layers().setCollision(a, b, !ignore);
    _server.refilterAll();
}

// The search starts at the transform itself, so a body on the collider's own object wins over one
// on a parent.
Rigidbody* Physics::findBody(const Transform& t) const {
    if (_bodyAt.empty()) return nullptr;
    for (const Transform* p = &t; p; p = p->parent()) {
        auto it = _bodyAt.find(p);
        if (it != _bodyAt.end()) return it->second;
    }
    return nullptr;
}

// --- registration ---

void Physics::colliderLive(Collider& c) {
    // Disabling keeps the slot, so a collider that is enabled again reuses it.
    if (!c._slot) c._slot = _server.createCollider(&c);
    c._live = true;
    c._stamp = 0;
    // No layer from 0 to 31 equals -1, so the sync below is sure to send the layer.
    c._layer = -1;
    _server.setTrigger(c._slot, c._trigger);
    _server.setShape(c._slot, c.describe(), c._scale);
    _colliders.push_back(&c);
    // Layer, owning body and pose are set before the collider is enabled; otherwise it could take
    // part with those of its last use.
    syncCollider(c, true);
    std::size_t from = _exits.size();
    _server.setColliderEnabled(c._slot, true, _exits);
    sendExits(from);
}

// Destruction calls this again after a disable, and the _live test makes that second call do
// nothing. The flag is cleared before the exits go out, so a callback that disables the same
// collider returns here too. _body stays set, because toSide() needs it to reach the body's
// object.
void Physics::colliderGone(Collider& c) {
    if (!c._live) return;
    c._live = false;
    std::erase(_colliders, &c);
    if (!c._slot) return;
    const std::size_t from = _exits.size();
    _server.setColliderEnabled(c._slot, false, _exits);
    sendExits(from);
}

void Physics::colliderShapeChanged(Collider& c) {
    if (c._slot) _server.setShape(c._slot, c.describe(), c._scale);
}

void Physics::bodyLive(Rigidbody& rb) {
    if (!rb._slot) rb._slot = _server.createBody(&rb, rb.transform().position(), rb.transform().rotation());
    rb._live = true;
    _bodies.push_back(&rb);
    _bodyAt[&rb.transform()] = &rb;
    rb.apply();
    _server.setBodyPose(rb._slot, rb.transform().position(), rb.transform().rotation());
    rb._stamp = rb.transform().changeStamp();
    _server.setBodyEnabled(rb._slot, true);
    // Colliders below this object may now belong to this body though their own transforms did not
    // change. Their stamps would not show that, so the next sync must look at all of them.
    _resolveAll = true;
    // Joints that found no usable body when they were enabled get another try now.
    for (Joint* j : _joints)
        if (!j->_slot) j->rebuild();
}

void Physics::bodyGone(Rigidbody& rb) {
    if (!rb._live) return;
    rb._live = false;
    if (rb._slot) {
        // Read before the body is switched off, so the component keeps its last velocities.
        rb._velocity = _server.velocity(rb._slot);
        rb._angularVelocity = _server.angularVelocity(rb._slot);
        _server.setBodyEnabled(rb._slot, false);
    }
    std::erase(_bodies, &rb);
    _bodyAt.erase(&rb.transform());
    _resolveAll = true;
}

void Physics::bodyDestroyed(Rigidbody& rb) {
    bodyGone(rb);
    // Joints and colliders let go of the body before its slot is destroyed, so none is left
    // pointing at it. bodyGone() has already asked for a full resolve, which finds the colliders
    // their next body or makes them static.
    for (Joint* j : _joints)
        if (j->_body == &rb || j->_slotConnected == &rb) j->dropSlot();
    for (Collider* c : _colliders)
        if (c->_body == &rb) {
            c->_body = nullptr;
            c->_stamp = 0;
        }
    if (rb._slot) _server.destroyBody(rb._slot);
    rb._slot = {};
}

void Physics::jointLive(Joint& j) {
    // The check keeps a joint that is enabled twice from being listed twice.
    if (std::find(_joints.begin(), _joints.end(), &j) == _joints.end()) _joints.push_back(&j);
}

void Physics::jointGone(Joint& j) { std::erase(_joints, &j); }

// --- sync ---

void Physics::syncCollider(Collider& c, bool force) {
    Transform& t = c.transform();
    const int layer = c.object().layer();
    // Nothing to do while both transform and layer are as last seen. `force` gets past this when a
    // body came or went, which neither value shows.
    if (!force && t.changeStamp() == c._stamp && layer == c._layer) return;

    // Walk up to the nearest body, composing the local poses on the way.
    Vector3 pos(0.0f), scale(1.0f);
    Quaternion rot(1, 0, 0, 0);
    Rigidbody* body = nullptr;
    for (const Transform* p = &t; p; p = p->parent()) {
        auto it = _bodyAt.empty() ? _bodyAt.end() : _bodyAt.find(p);
        if (it != _bodyAt.end()) {
            body = it->second;
            const Vector3 bodyScale = chainScale(*p);
            // The pose handed to the server is relative to a body pose that carries no scale, so
            // the body's scale goes into the offset: (1,0,0) under a body scaled (2,1,1) becomes
            // (2,0,0).
            pos *= bodyScale;
            scale *= bodyScale;
            break;
        }
        // Each turn moves the offset one parent up. A collider at (0.5,0,0) under a parent at
        // (1,0,0) with scale 2 and no rotation gives 1 + 2 * 0.5 = 2 on x.
        pos = p->localPosition() + p->localRotation() * (p->localScale() * pos);
        rot = p->localRotation() * rot;
        scale *= p->localScale();
    }

    if (layer != c._layer) {
        _server.setLayer(c._slot, layer);
        c._layer = layer;
    }
    // Scale is part of the shape itself, so the shape is set again, but only when the scale really
    // differs.
    if (scale != c._scale) {
        c._scale = scale;
        _server.setShape(c._slot, c.describe(), scale);
    }
    if (body != c._body || force) {
        c._body = body;
        _server.attach(c._slot, body ? body->_slot : BodyId{});
    }
    if (body) {
        c._localPosition = pos;
        c._localRotation = rot;
        _server.setColliderLocalPose(c._slot, pos, rot);
        (void)t.position();  // reading cleans the transform so its next change is stamped
    } else {
        _server.setColliderPose(c._slot, t.position(), t.rotation());
    }
    // Taken after the transform was read, so the stamp stands for the pose that was just sent.
    c._stamp = t.changeStamp();
}

// Makes repeated queries cheap: while no transform changed and no body came or went, the lists are
// not walked.
void Physics::syncTransforms() {
    if (_world.transformVersion() == _syncedVersion && !_resolveAll) return;
    syncAll();
}

void Physics::syncAll() {
    for (Rigidbody* rb : _bodies) {
        Transform& t = rb->transform();
        // writeBack() records the stamp of its own writes, so only bodies moved by something else
        // get past this line.
        if (t.changeStamp() == rb->_stamp) continue;
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        rb->_stamp = t.changeStamp();
        _server.setBodyPose(rb->_slot, p, q);
    }
    // Copied and cleared before the loop, so a request raised during it would stay set for the
    // next sync.
    const bool all = _resolveAll;
    _resolveAll = false;
    for (Collider* c : _colliders) syncCollider(*c, all);
    _syncedVersion = _world.transformVersion();
}

void Physics::writeBack(Rigidbody& rb, const Vector3& p, const Quaternion& q) {
    Transform& t = rb.transform();
    t.setPositionAndRotation(p, q);
    (void)t.position();
    rb._stamp = t.changeStamp();
}

// --- stepping ---

void Physics::fixedStep(float dt) {
    // A joint asked to go stops holding now, not at the end of the frame.
    for (std::size_t i = 0; i < _joints.size(); ++i)
        if (_joints[i]->destroyPending() && _joints[i]->_slot) _joints[i]->dropSlot();
    // Every step looks at every collider, so a layer change is seen even when nothing moved.
    syncAll();
    _server.step(dt);
    for (Rigidbody* rb : _bodies) {
        // A kinematic body's transform is written only if it was marked as moved; the mark is
        // cleared either way, so it lasts for one step.
        if (rb->_kinematic) {
            if (rb->_moved) writeBack(*rb, _server.bodyPosition(rb->_slot), _server.bodyRotation(rb->_slot));
            rb->_moved = false;
            continue;
        }
        rb->_moved = false;
        // A sleeping body's pose has not changed, and writing it would only mark its transform as
        // changed.
        if (_server.isSleeping(rb->_slot)) continue;
        writeBack(*rb, _server.bodyPosition(rb->_slot), _server.bodyRotation(rb->_slot));
    }
    // Our own writes need no sync; anything moved by the callbacks below does.
    _syncedVersion = _world.transformVersion();

    // The behaviours hear of the break first. The slot is then dropped at once, so the constraint
    // does not wait for the component's destruction.
    for (const PhysicsWorld::BrokenJoint& b : _server.brokenJoints()) {
        Joint* j = b.owner;
        if (!j) continue;
        j->object().sendJointBreak(b.breakForce);
        j->dropSlot();
        j->destroy();
    }
    // Copy each event out first: callbacks may disable colliders, which queues exits that
    // are sent as soon as the event's callbacks are done.
    const std::vector<ContactEvent>& events = _server.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ContactEvent e = events[i];
        send(e);
        // Starting at 0 empties the whole queue before the next event is reported.
        sendExits(0);
    }
}

void Physics::afterFixedSteps() {
    const Clock& clock = _world.clock();
    const double fixed = clock.fixedDeltaTime();
    // Written as a negated test so that a NaN step is turned away along with zero and negative
    // ones.
    if (!(fixed > 0)) return;
    // With frame time 1.03, fixed time 1.02 and a step of 0.02, alpha is 0.5: the body is shown
    // halfway between its last two simulated poses. The clamp keeps it from being shown beyond the
    // newest one.
    const float alpha = static_cast<float>(
        std::clamp((clock.frameTimeExact() - clock.fixedTimeExact()) / fixed, 0.0, 1.0));
    for (Rigidbody* rb : _bodies) {
        if (rb->_kinematic || rb->_interpolation != RigidbodyInterpolation::Interpolate) continue;
        // Moved by the game since the last step (a frame may have none): the move is a
        // teleport and shows as it stands; the pose between steps would undo it.
        const Transform& t = rb->transform();
        if (t.changeStamp() != rb->_stamp) {
            _server.setBodyPose(rb->_slot, t.position(), t.rotation());
            rb->_stamp = t.changeStamp();
            continue;
        }
        if (_server.isSleeping(rb->_slot)) continue;
        const Vector3 p = glm::mix(_server.bodyPreviousPosition(rb->_slot), _server.bodyPosition(rb->_slot), alpha);
        const Quaternion q = glm::slerp(_server.bodyPreviousRotation(rb->_slot), _server.bodyRotation(rb->_slot), alpha);
        // This pose is for display and usually lies behind the server's. The stamp recorded by
        // writeBack() keeps the next sync from sending it back as the body's real pose.
        writeBack(*rb, p, q);
    }
    _syncedVersion = _world.transformVersion();
}

// --- callbacks ---

// The collider's object, then its body's object when that is another one; objects going
// inactive hear nothing.
template <class F>
void Physics::toSide(Collider& self, F&& f) {
    SceneObject& o = self.object();
    if (o.activeInHierarchy()) f(o);
    // The body is read after the first callback has run, so a body destroyed in that callback,
    // which clears _body on live colliders, is not called.
    if (Rigidbody* rb = self._body)
        if (&rb->object() != &o && rb->object().activeInHierarchy()) f(rb->object());
}

void Physics::send(const ContactEvent& e) {
    ++_dispatching;
    dispatch(e);
    --_dispatching;
}

void Physics::dispatch(const ContactEvent& e) {
    Collider* a = e.colliderA;
    Collider* b = e.colliderB;
    if (!a || !b) return;
    // An earlier callback may have ended one of the colliders since the step, which makes its
    // enters and stays stale. Exits pass, because a collider that is going away is a normal cause
    // of them.
    if (e.change != ContactTracker::Change::Exit && (!_server.colliderAlive(e.a) || !_server.colliderAlive(e.b)))
        return;
    if (e.trigger) {
        switch (e.change) {
            case ContactTracker::Change::Enter:
                toSide(*a, [&](SceneObject& o) { o.sendTriggerEnter(*b); });
                toSide(*b, [&](SceneObject& o) { o.sendTriggerEnter(*a); });
                // A trigger's enter is followed by a stay in the same step. Enter callbacks may
                // end a collider, hence the second check below.
                [[fallthrough]];
            case ContactTracker::Change::Stay:
                if (!_server.colliderAlive(e.a) || !_server.colliderAlive(e.b)) return;
                toSide(*a, [&](SceneObject& o) { o.sendTriggerStay(*b); });
                toSide(*b, [&](SceneObject& o) { o.sendTriggerStay(*a); });
                break;
            case ContactTracker::Change::Exit:
                toSide(*a, [&](SceneObject& o) { o.sendTriggerExit(*b); });
                toSide(*b, [&](SceneObject& o) { o.sendTriggerExit(*a); });
                break;
        }
        return;
    }
    // Lasting solid contacts are not reported; only triggers get stay calls.
    if (e.change == ContactTracker::Change::Stay) return;
    Collision forA, forB;
    // Both records are filled before the first callback, so what one side's behaviours do cannot
    // alter what the other side is told.
    _server.fillCollision(e, true, forA);
    _server.fillCollision(e, false, forB);
    if (e.change == ContactTracker::Change::Enter) {
        toSide(*a, [&](SceneObject& o) { o.sendCollisionEnter(forA); });
        toSide(*b, [&](SceneObject& o) { o.sendCollisionEnter(forB); });
    } else {
        toSide(*a, [&](SceneObject& o) { o.sendCollisionExit(forA); });
        toSide(*b, [&](SceneObject& o) { o.sendCollisionExit(forB); });
    }
}

void Physics::sendExits(std::size_t from) {
    // Inside a contact callback the exits wait until it returns, so the other side of the
    // contact being reported hears its enter before the exit. Whoever sends the outer
    // event (or list) sends them; exits that callbacks below add are sent here too.
    if (_dispatching > 0) return;
    // Callbacks may append to this list and move its storage. The loop therefore goes by index,
    // reads the size anew each turn and copies the event before sending it.
    for (std::size_t i = from; i < _exits.size(); ++i) {
        const ContactEvent e = _exits[i];
        send(e);
    }
    // Cuts off only what was sent here. With 2 entries waiting and 3 added, `from` is 2: entries 2
    // to 4 are sent and the first 2 stay for their own sender.
    _exits.resize(from);
}

// --- queries ---

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t mask, QueryTriggers triggers) {
    // Without this, a query would miss transforms moved since the last step.
    syncTransforms();
    return _server.raycast(ray.origin, ray.direction, maxDistance, hit, mask, triggers);
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask,
                      QueryTriggers triggers) {
    // The server call needs a record to fill; this overload only answers whether something was
    // hit.
    RaycastHit hit;
    syncTransforms();
    return _server.raycast(origin, direction, maxDistance, hit, mask, triggers);
}

int Physics::raycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, std::uint32_t mask,
                        QueryTriggers triggers) {
    syncTransforms();
    // The caller owns the result storage, and its length goes along with the pointer.
    return _server.raycastAll(ray.origin, ray.direction, maxDistance, hits.data(), static_cast<int>(hits.size()),
                              mask, triggers);
}

int Physics::overlapSphere(const Vector3& center, float radius, std::span<Collider*> results, std::uint32_t mask,
                           QueryTriggers triggers) {
    syncTransforms();
    return _server.overlapSphere(center, radius, results.data(), static_cast<int>(results.size()), mask, triggers);
}

int Physics::overlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                        const Quaternion& orientation, std::uint32_t mask, QueryTriggers triggers) {
    syncTransforms();
    return _server.overlapBox(center, halfExtents, orientation, results.data(), static_cast<int>(results.size()),
                              mask, triggers);
}

bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, std::uint32_t mask,
                         QueryTriggers triggers) {
    syncTransforms();
    return _server.sphereCast(ray.origin, radius, ray.direction, maxDistance, hit, mask, triggers);
}

bool Physics::boxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, std::uint32_t mask, QueryTriggers triggers) {
    syncTransforms();
    // The server takes the arguments in another order than this method. Half extents and direction
    // have the same type, so swapping them would still compile.
    return _server.boxCast(center, halfExtents, direction, orientation, maxDistance, hit, mask, triggers);
}

}  // namespace engine
