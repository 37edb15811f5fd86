/*
 * Keeps colliders, bodies and joints in slots behind handles and carries their settings into the
 * Bullet world. Nearly every call first looks its handle up and, when the slot is gone, does
 * nothing or returns a neutral value. Changes that alter a body's compound or mass mostly just
 * mark it dirty; rebuild, run before steps, queries and calls that need the result, applies them
 * together. step() uses up the stored moves and forces, advances Bullet by one step, then gathers
 * joint breaks and contact changes. fillCollision turns one of those contact events into one
 * side's view, reading records that last only until the next step.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    Impl& m = *_impl;
    // Joints leave first because their constraints refer to the rigid bodies, and each object
    // leaves the Bullet world before the slot that owns it is destroyed.
    m.joints.forEach([&m](JointSlot& j) { m.removeJointFromWorld(j); });
    m.bodies.forEach([&m](BodySlot& b) {
        if (!b.inWorld) return;
        m.world.removeRigidBody(b.body.get());
        b.inWorld = false;
    });
    m.colliders.forEach([&m](ColliderSlot& c) { m.removeStandalone(c); });
}

// Bullet keeps gravity per rigid body, so a change has to visit each of them; the stored copy
// serves setUseGravity later.
void PhysicsWorld::setGravity(const Vector3& g) {
    _gravity = g;
    _impl->bodies.forEach(
        [&g](BodySlot& b) { b.body->setGravity(b.useGravity && !b.kinematic ? bt(g) : btVector3(0, 0, 0)); });
}

void PhysicsWorld::refilterAll() {
    Impl& m = *_impl;
    m.colliders.forEach([&m](ColliderSlot& c) {
        // Objects outside the world are passed over, as there is nothing of theirs in the
        // broadphase to update.
        if (c.inWorld) m.refilter(c.object.get());
    });
    m.bodies.forEach([&m](BodySlot& b) {
        if (b.inWorld) m.refilter(b.body.get());
    });
}

// --- colliders ---

ColliderId PhysicsWorld::createCollider(Collider* owner) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->serial = ++_impl->madeColliders;
    slot->owner = owner;
    _impl->buildShape(*slot);
    // The slot lives on the heap, so this reference stays valid after the unique_ptr is moved into
    // the store.
    ColliderSlot& made = *slot;
    made.self = _impl->colliders.add(std::move(slot));
    // One above the index, so that no collider has id 0. Like the index, an id comes back once its
    // slot is reused, which is why contacts must have ended before a slot goes.
    made.id = made.self.index + 1;
    return made.self;
}

// The order matters: contacts end while the slot can still describe them, the body and the world
// let go of the shape, and only then is the slot freed.
void PhysicsWorld::destroyCollider(ColliderId id, std::vector<ContactEvent>& exits) {
    ColliderSlot* slot = _impl->colliders.live(id, "destroyCollider");
    if (!slot) return;
    setColliderEnabled(id, false, exits);
    // Read before detaching, which ends the link, because the body still has to be rebuilt
    // afterwards.
    BodySlot* body = slot->body;
    _impl->detachFromBody(*slot);
    if (body) _impl->rebuild(*body);  // the compound must let go of the shape before it goes
    _impl->removeStandalone(*slot);
    _impl->colliders.remove(id);
}

void PhysicsWorld::setShape(ColliderId id, const ShapeDesc& desc, const Vector3& scale) {
    ColliderSlot* c = _impl->colliders.live(id, "setShape");
    if (!c) return;
    c->desc = desc;
    c->scale = scale;
    // Remembered because taking the object out changes inWorld, and a collider that was not in the
    // world must not be put in by a change of shape.
    const bool wasIn = c->inWorld;
    if (wasIn) _impl->removeStandalone(*c);
    // The old shape goes now: a compound holding it is rebuilt at once.
    _impl->buildShape(*c);
    // Only solid colliders are part of the compound; a body's trigger has an object of its own and
    // is handled by the lines around this.
    if (c->body && !c->trigger) {
        c->body->dirty = true;
        _impl->rebuild(*c->body);
    }
    if (wasIn) _impl->addStandalone(*c);
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    ColliderSlot* c = _impl->colliders.live(id, "setLayer");
    if (!c) return;
    // A layer outside the matrix falls back to 0, so later lookups stay within its range.
    if (layer < 0 || layer >= LayerMatrix::kLayers) layer = 0;
    if (c->layer == layer) return;
    c->layer = layer;
    if (c->inWorld) _impl->refilter(c->object.get());
    // A solid part has no broadphase entry of its own: its layer reaches the simulation through
    // the body, at the next rebuild.
    if (c->body && !c->trigger) c->body->dirty = true;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
    ColliderSlot* c = _impl->colliders.live(id, "setTrigger");
    if (!c) return;
    if (c->trigger == trigger) return;
    BodySlot* b = c->body;
    // Bodies keep solids and triggers in separate lists, so the collider leaves under its old
    // setting and joins again under the new one. Flipping the flag first would look for it in the
    // wrong list.
    _impl->detachFromBody(*c);
    _impl->removeStandalone(*c);
    c->trigger = trigger;
    _impl->attachToBody(*c, b);
    _impl->reinsert(*c);
}

void PhysicsWorld::setColliderPose(ColliderId id, const Vector3& p, const Quaternion& q) {
    ColliderSlot* c = _impl->colliders.live(id, "setColliderPose");
    if (!c) return;
    c->position = p;
    c->rotation = q;
    // With a body the stored world pose moves nothing, since the collider then follows the body
    // through its local pose.
    if (!c->body) _impl->placeStandalone(*c);
}

void PhysicsWorld::setColliderLocalPose(ColliderId id, const Vector3& p, const Quaternion& q) {
    ColliderSlot* c = _impl->colliders.live(id, "setColliderLocalPose");
    if (!c) return;
    // An unchanged pose stops here, so repeated calls with the same values do not cause a rebuild
    // of the compound.
    if (c->localPosition == p && c->localRotation == q) return;
    c->localPosition = p;
    c->localRotation = q;
    if (!c->body) return;
    // A trigger can be moved on its own right away; a solid part shifts the compound and with it
    // the mass distribution, so it waits for the rebuild.
    if (c->trigger)
        _impl->placeStandalone(*c);
    else
        c->body->dirty = true;
}

// Moves the collider to another body, or to none when the body handle is empty. The two cases are
// kept apart: a handle that is set but dead changes nothing instead of detaching.
void PhysicsWorld::attach(ColliderId id, BodyId bodyId) {
    ColliderSlot* c = _impl->colliders.live(id, "attach");
    if (!c) return;
    BodySlot* b = bodyId ? _impl->bodies.live(bodyId, "attach") : nullptr;
    if (bodyId && !b) return;
    if (c->body == b) return;
    _impl->removeStandalone(*c);
    _impl->detachFromBody(*c);
    _impl->attachToBody(*c, b);
    _impl->reinsert(*c);
}

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled, std::vector<ContactEvent>& exits) {
    ColliderSlot* c = _impl->colliders.live(id, "setColliderEnabled");
    if (!c) return;
    if (c->enabled == enabled) return;
    c->enabled = enabled;
    if (!enabled) {
        // The list may already hold entries, so only those added here are taken. With 2 present
        // and 3 added, entries 2 to 4 go to the caller and the list shrinks back to 2; left in,
        // they would be reported again by the next step.
        const std::size_t first = _impl->transitions.size();
        // Ends the collider's pairs now, since a disabled collider is skipped in later steps and
        // the caller wants the exits at once.
        _impl->tracker.remove(c->id, _impl->transitions);
        for (std::size_t i = first; i < _impl->transitions.size(); ++i)
            exits.push_back(_impl->eventOf(_impl->transitions[i]));
        _impl->transitions.resize(first);
        _impl->removeStandalone(*c);
        if (c->body && !c->trigger) c->body->dirty = true;
    } else {
        _impl->reinsert(*c);
    }
}

// A disabled collider answers false just like a destroyed one.
bool PhysicsWorld::colliderAlive(ColliderId id) const {
    const ColliderSlot* c = _impl->colliders.get(id);
    return c && c->enabled;
}

// --- bodies ---

BodyId PhysicsWorld::createBody(Rigidbody* owner, const Vector3& p, const Quaternion& q) {
    auto b = std::make_unique<BodySlot>();
    b->owner = owner;
    // `false` turns off the compound's internal tree of child boxes, so its children are tested
    // one after another.
    b->compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b->compound.get(), btVector3(1, 1, 1));
    // Bullet's own damping stays off because step() applies drag itself; both together would slow
    // the body twice.
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_linearSleepingThreshold = 0.02f;
    info.m_angularSleepingThreshold = 0.05f;
    b->body = std::make_unique<btRigidBody>(info);
    // Tag and pointer lead from a Bullet object back to its slot when a query or a contact reports
    // it.
    b->body->setUserIndex(kTagBody);
    b->body->setUserPointer(b.get());
    b->body->setWorldTransform(pose(p, q));
    // Starts equal to the pose, so interpolation has no stretch to cover before the first step.
    b->previous = pose(p, q);
    b->dirty = true;
    BodySlot& made = *b;
    made.self = _impl->bodies.add(std::move(b));
    return made.self;
}

// Takes the body's joints with it but only detaches its colliders, which live on without a body.
// The slot goes last, because both hold pointers to it.
void PhysicsWorld::destroyBody(BodyId id) {
    BodySlot* b = _impl->bodies.live(id, "destroyBody");
    if (!b) return;
    setBodyEnabled(id, false);
    // These loops run over copies, because destroyJoint and attach remove entries from the very
    // lists being walked.
    for (JointSlot* j : std::vector<JointSlot*>(b->joints)) destroyJoint(j->self);
    for (ColliderSlot* c : std::vector<ColliderSlot*>(b->solids)) attach(c->self, BodyId{});
    for (ColliderSlot* c : std::vector<ColliderSlot*>(b->triggers)) attach(c->self, BodyId{});
    _impl->bodies.remove(id);
}

void PhysicsWorld::setBodyEnabled(BodyId id, bool enabled) {
    BodySlot* b = _impl->bodies.live(id, "setBodyEnabled");
    if (!b) return;
    if (b->enabled == enabled) return;
    b->enabled = enabled;
    if (enabled) {
        b->dirty = true;
        // Built before it is added, so the body enters the world with its current shape and mass.
        _impl->rebuild(*b);
        _impl->addBodyToWorld(*b);
    } else {
        _impl->removeBodyFromWorld(*b);
    }
    // Refilled from the slots on every change, so step() never meets a disabled body or a pointer
    // to one that destroyBody has freed.
    _activeBodies.clear();
    _impl->bodies.forEach([this](BodySlot& s) {
        if (s.enabled) _activeBodies.push_back(&s);
    });
}

void PhysicsWorld::setBodyPose(BodyId id, const Vector3& p, const Quaternion& q) {
    BodySlot* b = _impl->bodies.live(id, "setBodyPose");
    if (!b) return;
    // Bullet's pose is that of the centre of mass, so pending changes to the parts must settle
    // that centre before the given pose is converted.
    _impl->rebuild(*b);
    _impl->placeBody(*b, pose(p, q));
    // A kinematic body is neither woken nor given a new previous pose here; step() records that
    // pose itself.
    if (b->kinematic) return;
    b->body->activate(true);
    b->previous = pose(p, q);  // a teleport has no way between: until the next step it is shown where it was put
}

// Gives the pose of the transform, not Bullet's own, whose origin is the centre of mass (see
// worldCenterOfMass). A dead handle yields the origin, and for rotations the identity.
Vector3 PhysicsWorld::bodyPosition(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "bodyPosition");
    if (!b) return Vector3(0.0f);
    return gl(b->transformPose().getOrigin());
}
Quaternion PhysicsWorld::bodyRotation(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "bodyRotation");
    if (!b) return Quaternion(1, 0, 0, 0);
    return gl(b->transformPose().getRotation());
}
// The pose at the start of the last step, the other end for interpolation; after a teleport of a
// dynamic body it equals the current one.
Vector3 PhysicsWorld::bodyPreviousPosition(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "bodyPreviousPosition");
    if (!b) return Vector3(0.0f);
    return gl(b->previous.getOrigin());
}
Quaternion PhysicsWorld::bodyPreviousRotation(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "bodyPreviousRotation");
    if (!b) return Quaternion(1, 0, 0, 0);
    return gl(b->previous.getRotation());
}

void PhysicsWorld::setMass(BodyId id, float mass) {
    BodySlot* b = _impl->bodies.live(id, "setMass");
    if (!b) return;
    // A refused value leaves the old mass in place, so the divisions by mass elsewhere never meet
    // zero.
    if (!finitePositive(mass)) {
        log::warning("[Rigidbody] mass must be above 0; keeping " + std::to_string(b->mass));
        return;
    }
    if (b->mass == mass) return;
    b->mass = mass;
    b->dirty = true;
}

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
    BodySlot* b = _impl->bodies.live(id, "setKinematic");
    if (!b) return;
    if (b->kinematic == kinematic) return;
    b->kinematic = kinematic;
    b->dirty = true;
    // Applied at once, unlike a change of mass, which waits for the next rebuild.
    _impl->rebuild(*b);
}

void PhysicsWorld::setUseGravity(BodyId id, bool useGravity) {
    BodySlot* b = _impl->bodies.live(id, "setUseGravity");
    if (!b) return;
    b->useGravity = useGravity;
    // A kinematic body keeps zero gravity whatever the setting, but the wish is stored.
    b->body->setGravity(useGravity && !b->kinematic ? bt(_gravity) : btVector3(0, 0, 0));
    // A sleeping body would otherwise stay hanging where it is although gravity now applies to it.
    if (useGravity) b->body->activate(true);
}

void PhysicsWorld::setDrag(BodyId id, float drag, float angularDrag) {
    BodySlot* b = _impl->bodies.live(id, "setDrag");
    if (!b) return;
    // Only stored: step() turns both values into a slowdown. Negative drag would speed the body
    // up, so it counts as none.
    b->drag = std::max(0.0f, drag);
    b->angularDrag = std::max(0.0f, angularDrag);
}

// A body already spinning faster is not slowed here but at the end of the next step.
void PhysicsWorld::setMaxAngularVelocity(BodyId id, float w) {
    BodySlot* b = _impl->bodies.live(id, "setMaxAngularVelocity");
    if (!b) return;
    b->maxAngular = std::max(0.0f, w);
}

void PhysicsWorld::setCollisionDetection(BodyId id, CollisionDetectionMode mode) {
    BodySlot* b = _impl->bodies.live(id, "setCollisionDetection");
    if (!b) return;
    b->ccd = mode;
    // Collision checking depends on the body's size, so the shape has to be current before the
    // mode is applied.
    _impl->rebuild(*b);
    _impl->applyCcd(*b);
}

Vector3 PhysicsWorld::velocity(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "velocity");
    if (!b) return Vector3(0.0f);
    return gl(b->body->getLinearVelocity());
}
Vector3 PhysicsWorld::angularVelocity(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "angularVelocity");
    if (!b) return Vector3(0.0f);
    return gl(b->body->getAngularVelocity());
}

void PhysicsWorld::setVelocity(BodyId id, const Vector3& v) {
    BodySlot* b = _impl->bodies.live(id, "setVelocity");
    if (!b) return;
    // A kinematic body's motion comes from its target poses, so a velocity given to it is ignored.
    if (b->kinematic) return;
    b->body->setLinearVelocity(bt(v));
    b->body->activate(true);
}

void PhysicsWorld::setAngularVelocity(BodyId id, const Vector3& w) {
    BodySlot* b = _impl->bodies.live(id, "setAngularVelocity");
    if (!b) return;
    if (b->kinematic) return;
    Vector3 c = w;
    const float len = glm::length(c);
    // Shortens the vector but keeps its axis: with a limit of 7, (0, 14, 0) is scaled by 0.5 to
    // (0, 7, 0). The test for a positive length keeps the division from meeting zero.
    if (len > b->maxAngular && len > 0) c *= b->maxAngular / len;
    b->body->setAngularVelocity(bt(c));
    b->body->activate(true);
}

// The continuous modes add up in b->force until the next step uses the sum; the instant ones
// change the velocity now. For a mass of 2 and a value of 10, Acceleration stores a force of 20,
// Impulse adds 5 m/s and VelocityChange adds 10 m/s.
void PhysicsWorld::addForce(BodyId id, const Vector3& f, ForceMode mode) {
    BodySlot* b = _impl->bodies.live(id, "addForce");
    if (!b) return;
    if (b->kinematic) return;
    switch (mode) {
        case ForceMode::Force: b->force += f; break;
        case ForceMode::Acceleration: b->force += f * b->mass; break;
        case ForceMode::Impulse: b->body->setLinearVelocity(b->body->getLinearVelocity() + bt(f / b->mass)); break;
        case ForceMode::VelocityChange: b->body->setLinearVelocity(b->body->getLinearVelocity() + bt(f)); break;
    }
    b->body->activate(true);
}

void PhysicsWorld::addTorque(BodyId id, const Vector3& t, ForceMode mode) {
    BodySlot* b = _impl->bodies.live(id, "addTorque");
    if (!b) return;
    if (b->kinematic) return;
    // The inertia read below depends on the parts and the mass, so pending changes go in first.
    _impl->rebuild(*b);
    btRigidBody& rb = *b->body;
    switch (mode) {
        case ForceMode::Force: b->torque += t; break;
        // Bullet stores the inverse inertia; inverting it again gives the tensor that turns the
        // wanted acceleration into a torque.
        case ForceMode::Acceleration: b->torque += gl(rb.getInvInertiaTensorWorld().inverse() * bt(t)); break;
        case ForceMode::Impulse: rb.setAngularVelocity(rb.getAngularVelocity() + rb.getInvInertiaTensorWorld() * bt(t)); break;
        case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + bt(t)); break;
    }
    rb.activate(true);
}

// Stores a target for the next step and moves nothing yet; a second call before that step replaces
// the first. A kinematic body travels there during the step, a dynamic one is placed there before
// it.
void PhysicsWorld::movePosition(BodyId id, const Vector3& p) {
    BodySlot* b = _impl->bodies.live(id, "movePosition");
    if (!b) return;
    b->movePos = true;
    b->movePosition = p;
}

void PhysicsWorld::moveRotation(BodyId id, const Quaternion& q) {
    BodySlot* b = _impl->bodies.live(id, "moveRotation");
    if (!b) return;
    b->moveRot = true;
    b->moveRotation = q;
}

// True from a move request until the next step takes it up.
bool PhysicsWorld::hasPendingMove(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "hasPendingMove");
    if (!b) return false;
    return b->movePos || b->moveRot;
}
bool PhysicsWorld::isSleeping(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "isSleeping");
    if (!b) return false;
    return b->body->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::wakeUp(BodyId id) {
    BodySlot* b = _impl->bodies.live(id, "wakeUp");
    if (!b) return;
    b->body->activate(true);
}

Vector3 PhysicsWorld::worldCenterOfMass(BodyId id) const {
    BodySlot* b = _impl->bodies.live(id, "worldCenterOfMass");
    if (!b) return Vector3(0.0f);
    // The centre depends on which parts the body has, so even this reader applies pending changes
    // first.
    _impl->rebuildDirty();
    return gl(b->body->getWorldTransform().getOrigin());
}

// --- joints ---

JointId PhysicsWorld::createJoint(Joint* owner, BodyId bodyId, BodyId connectedId, const JointDesc& d) {
    Impl& m = *_impl;
    BodySlot* body = m.bodies.live(bodyId, "createJoint");
    BodySlot* connected = connectedId ? m.bodies.live(connectedId, "createJoint") : nullptr;
    // A connected handle that is set but dead fails the call; taking it for none would tie the
    // body to the world instead.
    if (!body || (connectedId && !connected)) return {};
    // The frames below are stored relative to Bullet's centre-of-mass pose. A rebuild after that
    // point could shift the centre and leave the anchors in the wrong place.
    m.rebuild(*body);
    if (connected) m.rebuild(*connected);
    auto j = std::make_unique<JointSlot>();
    j->owner = owner;
    j->body = body;
    j->connected = connected;
    // A limit that is not a positive finite number means the joint never breaks from that cause.
    j->breakForce = finitePositive(d.breakForce) ? d.breakForce : std::numeric_limits<float>::infinity();
    j->breakTorque = finitePositive(d.breakTorque) ? d.breakTorque : std::numeric_limits<float>::infinity();
    j->disableCollision = !d.enableCollision;
    const btTransform frameA = btTransform(bt(d.frame), bt(d.anchor));
    const btTransform frameB = btTransform(bt(d.frame), bt(d.connectedAnchor));
    // The anchors arrive in world space: an unrotated body centred at (0, 5, 0) with its anchor at
    // (0, 6, 0) stores (0, 1, 0).
    const btTransform inA = body->body->getWorldTransform().inverse() * frameA;
    if (connected) {
        const btTransform inB = connected->body->getWorldTransform().inverse() * frameB;
        j->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*body->body, *connected->body, inA, inB);
    } else {
        // Connected to the world: frame B is a fixed world frame.
        j->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            *body->body, btTypedConstraint::getFixedBody(), inA, frameB);
    }
    btGeneric6DofSpring2Constraint& c = *j->constraint;
    if (d.kind == JointKind::Fixed) {
        // Equal lower and upper limits lock an axis, here all six.
        c.setLinearLowerLimit(btVector3(0, 0, 0));
        c.setLinearUpperLimit(btVector3(0, 0, 0));
        c.setAngularLowerLimit(btVector3(0, 0, 0));
        c.setAngularUpperLimit(btVector3(0, 0, 0));
        // Close most of the error each step: a held piece must not sag under its weight.
        for (int axis = 0; axis < 6; ++axis) {
            // The ERP is the share of the position error corrected per step, and a CFM of zero
            // leaves the lock no give.
            c.setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, axis);
            c.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
        }
    } else {
        c.setLinearLowerLimit(btVector3(1, 1, 1));  // lower above upper: free
        c.setLinearUpperLimit(btVector3(-1, -1, -1));
        c.setAngularLowerLimit(btVector3(1, 1, 1));
        c.setAngularUpperLimit(btVector3(-1, -1, -1));
        // Only the three linear axes get springs, pulling the two anchors together (equilibrium
        // 0); rotation stays free.
        for (int i = 0; i < 3; ++i) {
            c.enableSpring(i, true);
            c.setStiffness(i, std::max(0.0f, d.spring));
            c.setDamping(i, std::max(0.0f, d.damper));
            c.setEquilibriumPoint(i, 0);
        }
    }
    // The solver writes the applied force and torque here, which step() compares with the limits.
    // The address stays valid because the slot does not move when its pointer goes into the store.
    c.setJointFeedback(&j->feedback);
    c.enableFeedback(true);
    JointSlot& made = *j;
    made.self = m.joints.add(std::move(j));
    // Listed with both bodies, so that destroying either one also destroys the joint.
    body->joints.push_back(&made);
    if (connected) connected->joints.push_back(&made);
    m.addJointToWorld(made);
    body->body->activate(true);
    return made.self;
}

void PhysicsWorld::destroyJoint(JointId id) {
    JointSlot* j = _impl->joints.live(id, "destroyJoint");
    if (!j) return;
    Impl& m = *_impl;
    m.removeJointFromWorld(*j);
    // A joint to the world has no connected body, hence the null test. The slot is freed only
    // after both lists have dropped it.
    for (BodySlot* b : {j->body, j->connected})
        if (b) b->joints.erase(std::remove(b->joints.begin(), b->joints.end(), j), b->joints.end());
    m.joints.remove(id);
}

bool PhysicsWorld::jointBroken(JointId id) const {
    JointSlot* j = _impl->joints.live(id, "jointBroken");
    if (!j) return false;
    // Readable after a break because breaking takes the joint out of the world but keeps its slot
    // until destroyJoint.
    return j->broken;
}
Vector3 PhysicsWorld::jointForce(JointId id) const {
    JointSlot* j = _impl->joints.live(id, "jointForce");
    if (!j) return {};
    return gl(j->feedback.m_appliedForceBodyA);
}

// --- stepping ---

void PhysicsWorld::step(float dt) {
    Impl& m = *_impl;
    // Cleared before dt is checked, so a call with zero, negative or NaN time leaves no events of
    // the step before to be sent again.
    _events.clear();
    _broken.clear();
    if (!(dt > 0.0f)) return;
    m.rebuildDirty();

    for (BodySlot* b : _activeBodies) {
        btRigidBody& rb = *b->body;
        // Taken before any move request is applied, so an interpolated body is shown passing from
        // its old place to the new one.
        b->previous = b->transformPose();
        // Kept for the contact records below: after the solver has run, the speed of the impact is
        // gone.
        b->velocityBefore = rb.getLinearVelocity();
        if (b->movePos || b->moveRot) {
            // Starts from the current pose, so a request for position alone keeps the rotation and
            // the other way round.
            btTransform target = b->transformPose();
            if (b->movePos) target.setOrigin(bt(b->movePosition));
            if (b->moveRot) target.setRotation(bt(b->moveRotation));
            b->movePos = b->moveRot = false;
            if (b->kinematic) {
                // Multiplying by `principal` turns the transform's pose into the centre-of-mass
                // pose that Bullet works with.
                b->motion.target = target * b->principal;
            } else {
                m.placeBody(*b, target);
                rb.activate(true);
            }
        }
        if (b->kinematic) {
            // Bullet takes the kinematic target from the motion state during the step.
            rb.setMotionState(&b->motion);
            continue;
        }
        // Drops the motion state a body may still have from being kinematic, so that Bullet's own
        // result decides its pose.
        rb.setMotionState(nullptr);
        // Dividing keeps the factor above zero at any drag: 2 at a step of 0.02 gives 1 / 1.04,
        // about 0.96, and 100 gives 0.33, where 1 - drag * dt would be -1 and reverse the motion.
        if (b->drag > 0) rb.setLinearVelocity(rb.getLinearVelocity() * (1.0f / (1.0f + b->drag * dt)));
        if (b->angularDrag > 0) rb.setAngularVelocity(rb.getAngularVelocity() * (1.0f / (1.0f + b->angularDrag * dt)));
        if (b->force != Vector3(0.0f)) rb.applyCentralForce(bt(b->force));
        if (b->torque != Vector3(0.0f)) rb.applyTorque(bt(b->torque));
        if (b->force != Vector3(0.0f) || b->torque != Vector3(0.0f)) rb.activate(true);
    }

    // A trigger pair has no contact response, so Bullet's cached points would ride along
    // as the shapes pass through each other: keep only the points found in this step.
    for (int i = 0; i < m.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* man = m.dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        // Pairs with a response keep their cached points for stable contacts. When both objects
        // are inactive Bullet does not refresh the pair, so clearing it would make a lasting
        // overlap look ended.
        if ((o0->hasContactResponse() && o1->hasContactResponse()) || (!o0->isActive() && !o1->isActive())) continue;
        man->clearManifold();
    }

    // Zero substeps makes Bullet advance once by exactly dt instead of splitting or saving up
    // time; the caller already provides fixed steps.
    m.world.stepSimulation(dt, 0, dt);
    ++_stepCount;

    for (BodySlot* b : _activeBodies) {
        btRigidBody& rb = *b->body;
        // Accumulated forces last for one step, so a lasting push has to be added again before
        // each.
        b->force = Vector3(0.0f);
        b->torque = Vector3(0.0f);
        rb.clearForces();
        if (!b->kinematic) {
            const btVector3 w = rb.getAngularVelocity();
            const btScalar len = w.length();
            // Checked again after the step, because contacts and joints can spin a body past its
            // limit.
            if (len > b->maxAngular && len > 0) rb.setAngularVelocity(w * (b->maxAngular / len));
        }
        // A body's triggers are separate objects in the world and do not move with the compound,
        // so they are carried to the new pose here.
        for (ColliderSlot* t : b->triggers) m.placeStandalone(*t);
    }

    // Joint breaks: the solver's applied force and torque against the limits.
    m.joints.forEach([&](JointSlot& j) {
        if (!j.inWorld) return;
        // Bullet reports the torque on the body about its centre of mass; the joint's own
        // torque is that less the lever of its force about the anchor.
        const btRigidBody& a = j.constraint->getRigidBodyA();
        const btVector3 anchor = a.getWorldTransform() * j.constraint->getFrameOffsetA().getOrigin();
        const btVector3 lever = anchor - a.getCenterOfMassPosition();
        const btVector3& force = j.feedback.m_appliedForceBodyA;
        const float f = force.length();
        // A force of (0, 10, 0) with a lever of (2, 0, 0) alone accounts for a torque of (0, 0,
        // 20). If Bullet reports just that, the joint itself carries none, and a low torque limit
        // is not tripped by the lever.
        const float t = (j.feedback.m_appliedTorqueBodyA - lever.cross(force)).length();
        if (f > j.breakForce || t > j.breakTorque) {
            j.broken = true;
            // Leaves the slot in the store, so the surrounding walk over the joints is not
            // disturbed and jointBroken can still answer.
            m.removeJointFromWorld(j);
            _broken.push_back({j.owner, j.breakForce});
        }
    });

    // Contacts of this step.
    m.tracker.beginStep();
    // Events refer to these records by index, so fillCollision has to be called for them before
    // the next step.
    m.contacts.clear();
    const int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* man = m.dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        // The pair the current record belongs to. One manifold can join two bodies with many
        // parts, so its points may belong to different collider pairs, and each change of pair
        // starts a new record.
        ColliderSlot* ca = nullptr;
        ColliderSlot* cb = nullptr;
        std::uint32_t record = 0;
        bool have = false;
        for (int p = 0; p < man->getNumContacts(); ++p) {
            const btManifoldPoint& pt = man->getContactPoint(p);
            ColliderSlot* a = m.colliderOf(o0, pt.m_index0);
            ColliderSlot* b = m.colliderOf(o1, pt.m_index1);
            if (!a || !b || a == b || !a->enabled || !b->enabled) continue;
            const bool trigger = a->trigger || b->trigger;
            // Triggers count only when the shapes really meet or overlap, while solid contacts may
            // be up to kTouchSlop apart, so that resting bodies do not flicker between touching
            // and not.
            if (pt.getDistance() > (trigger ? 0.0f : kTouchSlop)) continue;
            // Bodies are let through on combined layers, so the matrix must be asked again for the
            // two parts that actually touch.
            if (!_layers.collides(a->layer, b->layer)) continue;
            if (!have || a != ca || b != cb) {
                ca = a;
                cb = b;
                have = true;
                record = static_cast<std::uint32_t>(m.contacts.size());
                m.contacts.emplace_back();
                // Approach speed: the velocities before the solver pushed the two apart.
                const btVector3 va = a->body ? a->body->velocityBefore : btVector3(0, 0, 0);
                const btVector3 vb = b->body ? b->body->velocityBefore : btVector3(0, 0, 0);
                // Kept as lower id minus higher id, like the normals below.
                m.contacts.back().relativeVelocity = a->id < b->id ? gl(va - vb) : gl(vb - va);
                // Ids order the pair; the tracker swaps, so the record keeps A/B as given.
                m.tracker.touch(a->id, b->id, trigger, record);
            }
            // Looked up by index for each point, since adding a record can move the whole array.
            Impl::StepContact& sc = m.contacts[record];
            // Points past the limit are dropped, but the pair still counts as touching.
            if (sc.count < Collision::kMaxContacts) {
                const bool swapped = a->id > b->id;
                const btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
                sc.point[sc.count] = gl(mid);
                // Normal on the higher-id collider, pointing to the lower one.
                sc.normalOnB[sc.count] = gl(swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
                sc.separation[sc.count] = pt.getDistance();
                ++sc.count;
            }
        }
    }
    // Compares the pairs touched since beginStep with those known before and appends the changes,
    // including exits for pairs no longer touched.
    m.tracker.endStep(m.transitions);
    for (const auto& t : m.transitions) _events.push_back(m.eventOf(t));
    // Emptied once copied, so the next step does not report the same changes again.
    m.transitions.clear();
}

void PhysicsWorld::fillCollision(const ContactEvent& e, bool forA, Collision& out) const {
    const Impl& m = *_impl;
    // Either collider may have been destroyed by the time the event is delivered; its fields are
    // then left null.
    const ColliderSlot* self = m.colliders.get(forA ? e.a : e.b);
    const ColliderSlot* other = m.colliders.get(forA ? e.b : e.a);
    out.collider = other ? other->owner : nullptr;
    out.rigidbody = other && other->body ? other->body->owner : nullptr;
    out.contactCount = 0;
    out.relativeVelocity = Vector3(0.0f);
    // An ended contact has no record of points, so the relative velocity comes from the bodies'
    // present velocities, self minus other. A collider without a body counts as still.
    if (e.change == ContactTracker::Change::Exit) {
        const Vector3 vs = self && self->body ? gl(self->body->body->getLinearVelocity()) : Vector3(0.0f);
        const Vector3 vo = other && other->body ? gl(other->body->body->getLinearVelocity()) : Vector3(0.0f);
        out.relativeVelocity = vs - vo;
        return;
    }
    // An index without a record leaves the collision with its collider and rigidbody but no
    // points.
    if (e.data >= m.contacts.size()) return;
    const Impl::StepContact& sc = m.contacts[e.data];
    // The record's relative velocity is lower id minus higher id.
    out.relativeVelocity = forA ? sc.relativeVelocity : -sc.relativeVelocity;
    for (int i = 0; i < sc.count; ++i) {
        ContactPoint& p = out.contacts[out.contactCount++];
        p.point = sc.point[i];
        // Flipped for B in the same way, so on either side the normal points from the other
        // collider towards the receiver.
        p.normal = forA ? sc.normalOnB[i] : -sc.normalOnB[i];
        p.separation = sc.separation[i];
        p.thisCollider = self ? self->owner : nullptr;
        p.otherCollider = other ? other->owner : nullptr;
    }
}

}  // namespace engine
