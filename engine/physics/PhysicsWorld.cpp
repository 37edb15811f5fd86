#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kTagCollider = 1;
constexpr int kTagBody = 2;
constexpr float kTouchSlop = 0.001f;  // solid pairs closer than this touch

btVector3 bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
btQuaternion bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Vector3 gl(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
Quaternion gl(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform pose(const Vector3& p, const Quaternion& q) { return btTransform(bt(q), bt(p)); }

bool finitePositive(float v) { return v > 0.0f && std::isfinite(v); }

}  // namespace

struct MeshHolder {
    std::vector<int> indices;
    std::vector<btScalar> vertices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

struct ColliderSlot {
    std::uint32_t id = 0;
    Collider* owner = nullptr;
    ShapeDesc desc;
    Vector3 scale{1.0f};
    WorldShape dims;  // scaled dimensions; pose filled on demand
    int layer = 0;
    bool trigger = false;
    bool enabled = false;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    BodySlot* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<MeshHolder> mesh;
    std::unique_ptr<btCollisionObject> object;  // standalone: static, or a trigger riding a body
    int child = -1;                             // index in the body's compound
    bool inWorld = false;
    WorldShape placed;          // standalone: the shape where its object was last put
    bool placedValid = false;

    bool standalone() const { return body == nullptr || trigger; }
    ShapeKind kind() const { return desc.kind; }
    // Shape centre relative to the collider's transform.
    btTransform centerOffset() const { return btTransform(btQuaternion::getIdentity(), bt(desc.center * scale)); }
};

struct KinematicState : btMotionState {
    btTransform target;
    KinematicState() { target.setIdentity(); }
    void getWorldTransform(btTransform& t) const override { t = target; }
    void setWorldTransform(const btTransform&) override {}
};

struct BodySlot {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    KinematicState motion;
    std::vector<ColliderSlot*> solids;
    std::vector<ColliderSlot*> triggers;
    btTransform principal;  // centre-of-mass frame in the body's transform frame
    btTransform previous;   // transform pose at the previous step
    bool enabled = false;
    bool inWorld = false;
    bool dirty = true;
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngular = 7.0f;
    CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
    Vector3 force{0.0f}, torque{0.0f};  // accumulated for the next step (N, N·m)
    btVector3 velocityBefore{0, 0, 0};  // linear velocity as the step began, for contact reports
    bool movePos = false, moveRot = false;
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t layerBits = 0;  // layers of the solid colliders
    std::vector<JointSlot*> joints;

    BodySlot() {
        principal.setIdentity();
        previous.setIdentity();
    }
    btTransform transformPose() const { return body->getWorldTransform() * principal.inverse(); }
};

struct JointSlot {
    Joint* owner = nullptr;
    BodySlot* body = nullptr;
    BodySlot* connected = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback;
    float breakForce = 0.0f;
    float breakTorque = 0.0f;
    bool broken = false;
    bool inWorld = false;
    bool disableCollision = true;
};

struct PhysicsWorld::Impl : btOverlapFilterCallback {
    PhysicsWorld& self;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<ColliderSlot>> colliders;  // by id - 1
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::vector<std::unique_ptr<JointSlot>> joints;
    ContactTracker tracker;
    std::vector<ContactTracker::Transition> transitions;

    struct StepContact {
        Vector3 relativeVelocity{0.0f};  // A minus B
        int count = 0;
        Vector3 point[Collision::kMaxContacts];
        Vector3 normalOnB[Collision::kMaxContacts];
        float separation[Collision::kMaxContacts];
    };
    std::vector<StepContact> contacts;
    std::vector<const btDbvtNode*> stack;  // broadphase walk of overlap queries
    std::vector<const ColliderSlot*> rayOwners;  // colliders of the hits of raycastAll

    explicit Impl(PhysicsWorld& s) : self(s) {
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                      btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, 0, 0));
        world.getSolverInfo().m_splitImpulse = true;
        stack.reserve(128);  // deep enough for thousands of objects; grows only past that
    }

    // --- object classification ---
    ColliderSlot* standaloneOf(const btCollisionObject* o) const {
        return o->getUserIndex() == kTagCollider ? static_cast<ColliderSlot*>(o->getUserPointer()) : nullptr;
    }
    BodySlot* bodyOf(const btCollisionObject* o) const {
        return o->getUserIndex() == kTagBody ? static_cast<BodySlot*>(o->getUserPointer()) : nullptr;
    }
    ColliderSlot* colliderOf(const btCollisionObject* o, int childIndex) const {
        if (ColliderSlot* c = standaloneOf(o)) return c;
        if (BodySlot* b = bodyOf(o)) {
            if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size())) return b->solids[childIndex];
            if (b->solids.size() == 1) return b->solids[0];
        }
        return nullptr;
    }

    // 0 static, 1 kinematic, 2 dynamic.
    static int motionClass(const BodySlot* b) { return b == nullptr ? 0 : (b->kinematic ? 1 : 2); }

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!o0 || !o1) return false;
        const ColliderSlot* c0 = standaloneOf(o0);
        const ColliderSlot* c1 = standaloneOf(o1);
        const BodySlot* b0 = c0 ? c0->body : bodyOf(o0);
        const BodySlot* b1 = c1 ? c1->body : bodyOf(o1);
        if (!c0 && !b0) return false;
        if (!c1 && !b1) return false;
        if (b0 && b0 == b1) return false;
        const bool trigger = (c0 && c0->trigger) || (c1 && c1->trigger);
        const int m0 = motionClass(b0), m1 = motionClass(b1);
        if (trigger) {
            if (m0 == 0 && m1 == 0) return false;
        } else if (m0 != 2 && m1 != 2) {
            return false;
        }
        const std::uint32_t l0 = c0 ? (1u << c0->layer) : b0->layerBits;
        const std::uint32_t l1 = c1 ? (1u << c1->layer) : b1->layerBits;
        for (int i = 0; i < 32; ++i)
            if ((l0 >> i) & 1u)
                if (self._layers.mask(i) & l1) return true;
        return false;
    }

    void refilter(btCollisionObject* o) {
        if (!o->getBroadphaseHandle()) return;
        broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(o->getBroadphaseHandle(),
                                                                                     &dispatcher);
    }

    // --- colliders ---
    void buildShape(ColliderSlot& c) {
        c.placedValid = false;
        c.dims = geometry::place(c.desc, Vector3(0.0f), Quaternion(1, 0, 0, 0), c.scale);
        switch (c.desc.kind) {
            case ShapeKind::Box: {
                const Vector3 h = glm::max(c.dims.halfExtents, Vector3(1e-6f));
                auto box = std::make_unique<btBoxShape>(bt(h));
                box->setMargin(std::min(0.004f, 0.1f * std::min(h.x, std::min(h.y, h.z))));
                c.shape = std::move(box);
                break;
            }
            case ShapeKind::Sphere: c.shape = std::make_unique<btSphereShape>(std::max(c.dims.radius, 1e-6f)); break;
            case ShapeKind::Capsule: {
                const float r = std::max(c.dims.radius, 1e-6f);
                const float h = 2.0f * c.dims.halfSegment;
                if (c.dims.axis == 0)
                    c.shape = std::make_unique<btCapsuleShapeX>(r, h);
                else if (c.dims.axis == 2)
                    c.shape = std::make_unique<btCapsuleShapeZ>(r, h);
                else
                    c.shape = std::make_unique<btCapsuleShape>(r, h);
                break;
            }
            case ShapeKind::Mesh: {
                const MeshShapeData* m = c.desc.mesh;
                const bool usable = m && m->indices.size() >= 3 && !m->vertices.empty();
                if (!usable) {
                    c.mesh.reset();
                    c.shape = std::make_unique<btEmptyShape>();
                    break;
                }
                auto holder = std::make_unique<MeshHolder>();
                for (std::size_t t = 0; t + 2 < m->indices.size(); t += 3) {
                    if (m->indices[t] >= m->vertices.size() || m->indices[t + 1] >= m->vertices.size() ||
                        m->indices[t + 2] >= m->vertices.size())
                        continue;
                    for (int k = 0; k < 3; ++k) holder->indices.push_back(static_cast<int>(m->indices[t + k]));
                }
                for (const Vector3& v : m->vertices) {
                    holder->vertices.push_back(v.x);
                    holder->vertices.push_back(v.y);
                    holder->vertices.push_back(v.z);
                }
                if (holder->indices.empty()) {
                    c.mesh.reset();
                    c.shape = std::make_unique<btEmptyShape>();
                    break;
                }
                holder->array = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(holder->indices.size() / 3), holder->indices.data(), 3 * sizeof(int),
                    static_cast<int>(m->vertices.size()), holder->vertices.data(), 3 * sizeof(btScalar));
                holder->bvh = std::make_unique<btBvhTriangleMeshShape>(holder->array.get(), true);
                c.shape = std::make_unique<btScaledBvhTriangleMeshShape>(holder->bvh.get(), bt(c.scale));
                c.mesh = std::move(holder);
                break;
            }
        }
    }

    void placeStandalone(ColliderSlot& c) {
        if (!c.object) return;
        btTransform t;
        if (c.body)
            t = c.body->transformPose() * pose(c.localPosition, c.localRotation) * c.centerOffset();
        else
            t = pose(c.position, c.rotation) * c.centerOffset();
        c.object->setWorldTransform(t);
        c.object->setInterpolationWorldTransform(t);
        if (c.inWorld) world.updateSingleAabb(c.object.get());
        c.placed = shapeAt(c, t);
        c.placedValid = true;
    }

    void removeStandalone(ColliderSlot& c) {
        if (c.object && c.inWorld) world.removeCollisionObject(c.object.get());
        c.inWorld = false;
    }

    void addStandalone(ColliderSlot& c) {
        if (!c.object) {
            c.object = std::make_unique<btCollisionObject>();
            c.object->setUserIndex(kTagCollider);
            c.object->setUserPointer(&c);
        }
        c.object->setCollisionShape(c.shape.get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (c.body) flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c.object->setCollisionFlags(flags);
        // Static objects sleep, as Bullet's own static bodies do: only moving things
        // make them take part in a step.
        c.object->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        placeStandalone(c);
        world.addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        c.inWorld = true;
        world.updateSingleAabb(c.object.get());
    }

    // Puts the collider where its mode says: own object, body compound, or nowhere.
    void reinsert(ColliderSlot& c) {
        removeStandalone(c);
        if (!c.enabled || !c.shape) return;
        if (c.standalone()) {
            addStandalone(c);
        } else {
            c.body->dirty = true;
        }
    }

    void detachFromBody(ColliderSlot& c) {
        if (!c.body) return;
        auto& list = c.trigger ? c.body->triggers : c.body->solids;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        if (!c.trigger) c.body->dirty = true;
        c.body = nullptr;
        c.child = -1;
    }

    void attachToBody(ColliderSlot& c, BodySlot* b) {
        c.body = b;
        if (!b) return;
        auto& list = c.trigger ? b->triggers : b->solids;
        // Keep creation order so the compound and callbacks are the same run to run.
        auto at = std::lower_bound(list.begin(), list.end(), &c,
                                   [](const ColliderSlot* l, const ColliderSlot* r) { return l->id < r->id; });
        list.insert(at, &c);
        if (!c.trigger) b->dirty = true;
    }

    // --- bodies ---
    void applyMassProps(BodySlot& b, const btVector3& inertia) {
        btRigidBody& rb = *b.body;
        if (b.kinematic) {
            rb.setMassProps(0, btVector3(0, 0, 0));
            rb.setCollisionFlags((rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                 ~btCollisionObject::CF_STATIC_OBJECT);
            rb.forceActivationState(DISABLE_DEACTIVATION);
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT &
                                 ~btCollisionObject::CF_STATIC_OBJECT);
            rb.setMassProps(std::max(b.mass, 1e-7f), inertia);
            if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
            rb.activate(true);
        }
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(b.useGravity && !b.kinematic ? bt(self._gravity) : btVector3(0, 0, 0));
        rb.updateInertiaTensor();
    }

    void applyCcd(BodySlot& b) {
        btRigidBody& rb = *b.body;
        if (b.ccd == CollisionDetectionMode::Discrete || b.solids.empty()) {
            rb.setCcdMotionThreshold(0);
            rb.setCcdSweptSphereRadius(0);
            return;
        }
        float smallest = std::numeric_limits<float>::infinity();
        for (const ColliderSlot* c : b.solids) {
            btVector3 mn, mx;
            c->shape->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 e = (mx - mn) * 0.5f;
            smallest = std::min(smallest, std::min(e.x(), std::min(e.y(), e.z())));
        }
        if (!std::isfinite(smallest) || smallest <= 0) smallest = 0.01f;
        rb.setCcdMotionThreshold(smallest * 0.5f);
        rb.setCcdSweptSphereRadius(smallest * 0.8f);
    }

    void removeBodyFromWorld(BodySlot& b) {
        if (!b.inWorld) return;
        for (JointSlot* j : b.joints) removeJointFromWorld(*j);
        world.removeRigidBody(b.body.get());
        b.inWorld = false;
    }

    void addBodyToWorld(BodySlot& b) {
        if (b.inWorld || !b.enabled) return;
        world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        b.inWorld = true;
        if (b.solids.empty()) {
            // A body without solid colliders takes part in nothing but its joints.
            b.body->getBroadphaseHandle()->m_collisionFilterGroup = 0;
            b.body->getBroadphaseHandle()->m_collisionFilterMask = 0;
        }
        for (JointSlot* j : b.joints) addJointToWorld(*j);
    }

    // Rebuilds the compound from the solid colliders and recomputes the mass frame,
    // keeping the body's transform pose where it is.
    void rebuild(BodySlot& b) {
        if (!b.dirty) return;
        b.dirty = false;
        const btTransform transformPose = b.transformPose();
        const btTransform previousPose = b.previous;
        const bool wasInWorld = b.inWorld;
        if (wasInWorld) removeBodyFromWorld(b);

        while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
        b.layerBits = 0;
        std::vector<btScalar> masses;
        float totalVolume = 0;
        for (ColliderSlot* c : b.solids) totalVolume += geometry::volume(c->desc, c->scale);
        int index = 0;
        for (ColliderSlot* c : b.solids) {
            c->child = index++;
            b.layerBits |= 1u << c->layer;
            b.compound->addChildShape(pose(c->localPosition, c->localRotation) * c->centerOffset(), c->shape.get());
            const float share = totalVolume > 0 ? geometry::volume(c->desc, c->scale) / totalVolume
                                                : 1.0f / static_cast<float>(b.solids.size());
            masses.push_back(std::max(b.mass, 1e-7f) * share);
        }
        btVector3 inertia(1, 1, 1);
        b.principal.setIdentity();
        const bool single = b.solids.size() == 1 && b.solids[0]->shape->isConvex();
        if (single) {
            // One collider: its own frame is the mass frame (no axis reordering).
            b.principal = b.compound->getChildTransform(0);
            b.compound->updateChildTransform(0, btTransform::getIdentity(), true);
            b.solids[0]->shape->calculateLocalInertia(std::max(b.mass, 1e-7f), inertia);
        } else if (!b.solids.empty()) {
            b.compound->calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
            const btTransform inv = b.principal.inverse();
            for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
                b.compound->updateChildTransform(i, inv * b.compound->getChildTransform(i), false);
            b.compound->recalculateLocalAabb();
            for (int k = 0; k < 3; ++k)
                if (!(inertia[k] > 1e-12f)) inertia[k] = 1e-12f;
        } else {
            inertia *= std::max(b.mass, 1e-7f);
        }
        // Bullet sweeps only convex bodies for continuous collision, so a body of one
        // convex collider takes that shape itself.
        b.body->setCollisionShape(single ? b.solids[0]->shape.get() : b.compound.get());
        const btTransform com = transformPose * b.principal;
        b.body->setWorldTransform(com);
        b.body->setInterpolationWorldTransform(com);
        b.body->setCenterOfMassTransform(com);
        b.motion.target = com;
        b.previous = previousPose;
        applyMassProps(b, inertia);
        applyCcd(b);
        if (wasInWorld || b.enabled) addBodyToWorld(b);
    }

    void rebuildDirty() {
        for (auto& b : bodies)
            if (b && b->dirty) rebuild(*b);
    }

    void placeBody(BodySlot& b, const btTransform& transformPose) {
        const btTransform com = transformPose * b.principal;
        b.body->setWorldTransform(com);
        // A kinematic body keeps its last step's pose there: Bullet takes its velocity
        // from the difference, so what it carries or pushes moves along smoothly.
        if (!b.kinematic) b.body->setInterpolationWorldTransform(com);
        b.motion.target = com;
        if (b.inWorld) world.updateSingleAabb(b.body.get());
        for (ColliderSlot* t : b.triggers) placeStandalone(*t);
    }

    // --- joints ---
    void removeJointFromWorld(JointSlot& j) {
        if (j.inWorld) world.removeConstraint(j.constraint.get());
        j.inWorld = false;
    }
    void addJointToWorld(JointSlot& j) {
        if (j.inWorld || j.broken || !j.constraint) return;
        if (!j.body->inWorld) return;
        if (j.connected && !j.connected->inWorld) return;
        world.addConstraint(j.constraint.get(), j.disableCollision);
        j.inWorld = true;
    }

    // --- queries ---
    template <class Fn>
    void forEachCandidate(const btVector3& mn, const btVector3& mx, Fn&& fn) {
        struct Policy : btDbvt::ICollide {
            Fn* fn;
            void Process(const btDbvtNode* leaf) override {
                auto* proxy = static_cast<btDbvtProxy*>(leaf->data);
                (*fn)(static_cast<btCollisionObject*>(proxy->m_clientObject));
            }
        } policy;
        policy.fn = &fn;
        const btDbvtVolume volume = btDbvtVolume::FromMM(mn, mx);
        for (int s = 0; s < 2; ++s) {
            if (!broadphase.m_sets[s].m_root) continue;
            walk(broadphase.m_sets[s].m_root, volume, policy);
        }
    }

    // Allocation-free walk of one broadphase tree (reuses `stack`).
    void walk(const btDbvtNode* root, const btDbvtVolume& volume, btDbvt::ICollide& policy) {
        stack.clear();
        stack.push_back(root);
        while (!stack.empty()) {
            const btDbvtNode* n = stack.back();
            stack.pop_back();
            if (!Intersect(n->volume, volume)) continue;
            if (n->isinternal()) {
                stack.push_back(n->childs[0]);
                stack.push_back(n->childs[1]);
            } else {
                policy.Process(n);
            }
        }
    }

    bool queryAccepts(const ColliderSlot* c, std::uint32_t mask, QueryTriggers triggers) const {
        if (!c || !c->enabled) return false;
        if (!(mask & (1u << c->layer))) return false;
        if (c->trigger && triggers == QueryTriggers::Ignore) return false;
        return true;
    }

    WorldShape shapeAt(const ColliderSlot& c, const btTransform& t) const {
        WorldShape w = c.dims;
        w.center = gl(t.getOrigin());
        w.rotation = gl(t.getRotation());
        if (w.kind == ShapeKind::Mesh) {
            // Mesh vertices are in the collider's space: the centre offset is the origin.
            const btTransform origin = t * c.centerOffset().inverse();
            w.center = gl(origin.getOrigin());
        }
        return w;
    }

    WorldShape shapeOf(const ColliderSlot& c) const {
        btTransform t;
        if (c.standalone() && c.object) {
            if (c.placedValid) return c.placed;
            t = c.object->getWorldTransform();
        } else if (c.body && c.body->body->getCollisionShape() == c.shape.get()) {
            t = c.body->body->getWorldTransform();
        } else if (c.body && c.child >= 0 && c.child < c.body->compound->getNumChildShapes()) {
            t = c.body->body->getWorldTransform() * c.body->compound->getChildTransform(c.child);
        } else if (c.body) {
            t = c.body->transformPose() * pose(c.localPosition, c.localRotation) * c.centerOffset();
        } else {
            t = pose(c.position, c.rotation) * c.centerOffset();
        }
        return shapeAt(c, t);
    }
};

// ---------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    Impl& m = *_impl;
    for (auto& j : m.joints)
        if (j) m.removeJointFromWorld(*j);
    for (auto& b : m.bodies)
        if (b && b->inWorld) {
            m.world.removeRigidBody(b->body.get());
            b->inWorld = false;
        }
    for (auto& c : m.colliders)
        if (c) m.removeStandalone(*c);
}

void PhysicsWorld::setGravity(const Vector3& g) {
    _gravity = g;
    for (auto& b : _impl->bodies)
        if (b) b->body->setGravity(b->useGravity && !b->kinematic ? bt(g) : btVector3(0, 0, 0));
}

void PhysicsWorld::refilterAll() {
    Impl& m = *_impl;
    for (auto& c : m.colliders)
        if (c && c->inWorld) m.refilter(c->object.get());
    for (auto& b : m.bodies)
        if (b && b->inWorld) m.refilter(b->body.get());
}

// --- colliders ---

ColliderSlot* PhysicsWorld::createCollider(Collider* owner) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->id = static_cast<std::uint32_t>(_impl->colliders.size() + 1);
    slot->owner = owner;
    _impl->buildShape(*slot);
    ColliderSlot* raw = slot.get();
    _impl->colliders.push_back(std::move(slot));
    return raw;
}

void PhysicsWorld::destroyCollider(ColliderSlot* slot, std::vector<ContactEvent>& exits) {
    if (!slot) return;
    setColliderEnabled(slot, false, exits);
    _impl->detachFromBody(*slot);
    _impl->removeStandalone(*slot);
    _impl->colliders[slot->id - 1].reset();
}

std::uint32_t PhysicsWorld::colliderId(const ColliderSlot* slot) const { return slot ? slot->id : 0; }

void PhysicsWorld::setShape(ColliderSlot* c, const ShapeDesc& desc, const Vector3& scale) {
    c->desc = desc;
    c->scale = scale;
    const bool wasIn = c->inWorld;
    if (wasIn) _impl->removeStandalone(*c);
    _impl->buildShape(*c);
    if (c->body && !c->trigger) c->body->dirty = true;
    if (wasIn) _impl->addStandalone(*c);
}

void PhysicsWorld::setLayer(ColliderSlot* c, int layer) {
    if (layer < 0 || layer >= LayerMatrix::kLayers) layer = 0;
    if (c->layer == layer) return;
    c->layer = layer;
    if (c->inWorld) _impl->refilter(c->object.get());
    if (c->body && !c->trigger) c->body->dirty = true;
}

void PhysicsWorld::setTrigger(ColliderSlot* c, bool trigger) {
    if (c->trigger == trigger) return;
    BodySlot* b = c->body;
    _impl->detachFromBody(*c);
    _impl->removeStandalone(*c);
    c->trigger = trigger;
    _impl->attachToBody(*c, b);
    _impl->reinsert(*c);
}

void PhysicsWorld::setColliderPose(ColliderSlot* c, const Vector3& p, const Quaternion& q) {
    c->position = p;
    c->rotation = q;
    if (!c->body) _impl->placeStandalone(*c);
}

void PhysicsWorld::setColliderLocalPose(ColliderSlot* c, const Vector3& p, const Quaternion& q) {
    if (c->localPosition == p && c->localRotation == q) return;
    c->localPosition = p;
    c->localRotation = q;
    if (!c->body) return;
    if (c->trigger)
        _impl->placeStandalone(*c);
    else
        c->body->dirty = true;
}

void PhysicsWorld::attach(ColliderSlot* c, BodySlot* b) {
    if (c->body == b) return;
    _impl->removeStandalone(*c);
    _impl->detachFromBody(*c);
    _impl->attachToBody(*c, b);
    _impl->reinsert(*c);
}

void PhysicsWorld::setColliderEnabled(ColliderSlot* c, bool enabled, std::vector<ContactEvent>& exits) {
    if (c->enabled == enabled) return;
    c->enabled = enabled;
    if (!enabled) {
        const std::size_t first = _impl->transitions.size();
        _impl->tracker.remove(c->id, _impl->transitions);
        for (std::size_t i = first; i < _impl->transitions.size(); ++i) {
            const auto& t = _impl->transitions[i];
            const ColliderSlot* a = _impl->colliders[t.pair.a - 1].get();
            const ColliderSlot* b = _impl->colliders[t.pair.b - 1].get();
            exits.push_back(ContactEvent{ContactTracker::Change::Exit, t.pair.trigger, t.pair.a, t.pair.b,
                                         a ? a->owner : nullptr, b ? b->owner : nullptr, 0});
        }
        _impl->transitions.resize(first);
        _impl->removeStandalone(*c);
        if (c->body && !c->trigger) c->body->dirty = true;
    } else {
        _impl->reinsert(*c);
    }
}

bool PhysicsWorld::colliderEnabled(const ColliderSlot* c) const { return c && c->enabled; }

bool PhysicsWorld::colliderAlive(std::uint32_t id) const {
    return id > 0 && id <= _impl->colliders.size() && _impl->colliders[id - 1] && _impl->colliders[id - 1]->enabled;
}

BodySlot* PhysicsWorld::attachedBody(const ColliderSlot* c) const { return c ? c->body : nullptr; }

WorldShape PhysicsWorld::worldShape(const ColliderSlot* c) const {
    _impl->rebuildDirty();
    return _impl->shapeOf(*c);
}

// --- bodies ---

BodySlot* PhysicsWorld::createBody(Rigidbody* owner, const Vector3& p, const Quaternion& q) {
    auto b = std::make_unique<BodySlot>();
    b->owner = owner;
    b->compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b->compound.get(), btVector3(1, 1, 1));
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_linearSleepingThreshold = 0.02f;
    info.m_angularSleepingThreshold = 0.05f;
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserIndex(kTagBody);
    b->body->setUserPointer(b.get());
    b->body->setWorldTransform(pose(p, q));
    b->previous = pose(p, q);
    b->dirty = true;
    BodySlot* raw = b.get();
    _impl->bodies.push_back(std::move(b));
    return raw;
}

void PhysicsWorld::destroyBody(BodySlot* b) {
    if (!b) return;
    setBodyEnabled(b, false);
    for (JointSlot* j : std::vector<JointSlot*>(b->joints)) destroyJoint(j);
    for (ColliderSlot* c : std::vector<ColliderSlot*>(b->solids)) attach(c, nullptr);
    for (ColliderSlot* c : std::vector<ColliderSlot*>(b->triggers)) attach(c, nullptr);
    auto& list = _impl->bodies;
    for (auto& slot : list)
        if (slot.get() == b) slot.reset();
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void PhysicsWorld::setBodyEnabled(BodySlot* b, bool enabled) {
    if (b->enabled == enabled) return;
    b->enabled = enabled;
    if (enabled) {
        b->dirty = true;
        _impl->rebuild(*b);
        _impl->addBodyToWorld(*b);
    } else {
        _impl->removeBodyFromWorld(*b);
    }
    _activeBodies.clear();
    for (auto& s : _impl->bodies)
        if (s && s->enabled) _activeBodies.push_back(s.get());
}

void PhysicsWorld::setBodyPose(BodySlot* b, const Vector3& p, const Quaternion& q) {
    _impl->rebuild(*b);
    _impl->placeBody(*b, pose(p, q));
    if (!b->kinematic) b->body->activate(true);
}

Vector3 PhysicsWorld::bodyPosition(const BodySlot* b) const { return gl(b->transformPose().getOrigin()); }
Quaternion PhysicsWorld::bodyRotation(const BodySlot* b) const { return gl(b->transformPose().getRotation()); }
Vector3 PhysicsWorld::bodyPreviousPosition(const BodySlot* b) const { return gl(b->previous.getOrigin()); }
Quaternion PhysicsWorld::bodyPreviousRotation(const BodySlot* b) const { return gl(b->previous.getRotation()); }
Rigidbody* PhysicsWorld::bodyOwner(const BodySlot* b) const { return b ? b->owner : nullptr; }
bool PhysicsWorld::bodyKinematic(const BodySlot* b) const { return b->kinematic; }

void PhysicsWorld::setMass(BodySlot* b, float mass) {
    if (!finitePositive(mass)) {
        log::warning("[Rigidbody] mass must be above 0; keeping " + std::to_string(b->mass));
        return;
    }
    if (b->mass == mass) return;
    b->mass = mass;
    b->dirty = true;
}

void PhysicsWorld::setKinematic(BodySlot* b, bool kinematic) {
    if (b->kinematic == kinematic) return;
    b->kinematic = kinematic;
    b->dirty = true;
    _impl->rebuild(*b);
}

void PhysicsWorld::setUseGravity(BodySlot* b, bool useGravity) {
    b->useGravity = useGravity;
    b->body->setGravity(useGravity && !b->kinematic ? bt(_gravity) : btVector3(0, 0, 0));
    if (useGravity) b->body->activate(true);
}

void PhysicsWorld::setDrag(BodySlot* b, float drag, float angularDrag) {
    b->drag = std::max(0.0f, drag);
    b->angularDrag = std::max(0.0f, angularDrag);
}

void PhysicsWorld::setMaxAngularVelocity(BodySlot* b, float w) { b->maxAngular = std::max(0.0f, w); }

void PhysicsWorld::setCollisionDetection(BodySlot* b, CollisionDetectionMode mode) {
    b->ccd = mode;
    _impl->rebuild(*b);
    _impl->applyCcd(*b);
}

Vector3 PhysicsWorld::velocity(const BodySlot* b) const { return gl(b->body->getLinearVelocity()); }
Vector3 PhysicsWorld::angularVelocity(const BodySlot* b) const { return gl(b->body->getAngularVelocity()); }

void PhysicsWorld::setVelocity(BodySlot* b, const Vector3& v) {
    if (b->kinematic) return;
    b->body->setLinearVelocity(bt(v));
    b->body->activate(true);
}

void PhysicsWorld::setAngularVelocity(BodySlot* b, const Vector3& w) {
    if (b->kinematic) return;
    Vector3 c = w;
    const float len = glm::length(c);
    if (len > b->maxAngular && len > 0) c *= b->maxAngular / len;
    b->body->setAngularVelocity(bt(c));
    b->body->activate(true);
}

void PhysicsWorld::addForce(BodySlot* b, const Vector3& f, ForceMode mode) {
    if (b->kinematic) return;
    switch (mode) {
        case ForceMode::Force: b->force += f; break;
        case ForceMode::Acceleration: b->force += f * b->mass; break;
        case ForceMode::Impulse: b->body->setLinearVelocity(b->body->getLinearVelocity() + bt(f / b->mass)); break;
        case ForceMode::VelocityChange: b->body->setLinearVelocity(b->body->getLinearVelocity() + bt(f)); break;
    }
    b->body->activate(true);
}

void PhysicsWorld::addTorque(BodySlot* b, const Vector3& t, ForceMode mode) {
    if (b->kinematic) return;
    _impl->rebuild(*b);
    btRigidBody& rb = *b->body;
    switch (mode) {
        case ForceMode::Force: b->torque += t; break;
        case ForceMode::Acceleration: b->torque += gl(rb.getInvInertiaTensorWorld().inverse() * bt(t)); break;
        case ForceMode::Impulse: rb.setAngularVelocity(rb.getAngularVelocity() + rb.getInvInertiaTensorWorld() * bt(t)); break;
        case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + bt(t)); break;
    }
    rb.activate(true);
}

void PhysicsWorld::movePosition(BodySlot* b, const Vector3& p) {
    b->movePos = true;
    b->movePosition = p;
}

void PhysicsWorld::moveRotation(BodySlot* b, const Quaternion& q) {
    b->moveRot = true;
    b->moveRotation = q;
}

bool PhysicsWorld::hasPendingMove(const BodySlot* b) const { return b->movePos || b->moveRot; }
bool PhysicsWorld::isSleeping(const BodySlot* b) const { return b->body->getActivationState() == ISLAND_SLEEPING; }
void PhysicsWorld::wakeUp(BodySlot* b) { b->body->activate(true); }

Vector3 PhysicsWorld::worldCenterOfMass(const BodySlot* b) const {
    _impl->rebuildDirty();
    return gl(b->body->getWorldTransform().getOrigin());
}

// --- joints ---

JointSlot* PhysicsWorld::createJoint(Joint* owner, BodySlot* body, BodySlot* connected, const JointDesc& d) {
    Impl& m = *_impl;
    m.rebuild(*body);
    if (connected) m.rebuild(*connected);
    auto j = std::make_unique<JointSlot>();
    j->owner = owner;
    j->body = body;
    j->connected = connected;
    j->breakForce = finitePositive(d.breakForce) ? d.breakForce : std::numeric_limits<float>::infinity();
    j->breakTorque = finitePositive(d.breakTorque) ? d.breakTorque : std::numeric_limits<float>::infinity();
    j->disableCollision = !d.enableCollision;
    const btTransform frameA = btTransform(bt(d.frame), bt(d.anchor));
    const btTransform frameB = btTransform(bt(d.frame), bt(d.connectedAnchor));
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
        c.setLinearLowerLimit(btVector3(0, 0, 0));
        c.setLinearUpperLimit(btVector3(0, 0, 0));
        c.setAngularLowerLimit(btVector3(0, 0, 0));
        c.setAngularUpperLimit(btVector3(0, 0, 0));
        // Close most of the error each step: a held piece must not sag under its weight.
        for (int axis = 0; axis < 6; ++axis) {
            c.setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, axis);
            c.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
        }
    } else {
        c.setLinearLowerLimit(btVector3(1, 1, 1));  // lower above upper: free
        c.setLinearUpperLimit(btVector3(-1, -1, -1));
        c.setAngularLowerLimit(btVector3(1, 1, 1));
        c.setAngularUpperLimit(btVector3(-1, -1, -1));
        for (int i = 0; i < 3; ++i) {
            c.enableSpring(i, true);
            c.setStiffness(i, std::max(0.0f, d.spring));
            c.setDamping(i, std::max(0.0f, d.damper));
            c.setEquilibriumPoint(i, 0);
        }
    }
    c.setJointFeedback(&j->feedback);
    c.enableFeedback(true);
    JointSlot* raw = j.get();
    body->joints.push_back(raw);
    if (connected) connected->joints.push_back(raw);
    m.joints.push_back(std::move(j));
    m.addJointToWorld(*raw);
    body->body->activate(true);
    return raw;
}

void PhysicsWorld::destroyJoint(JointSlot* j) {
    if (!j) return;
    Impl& m = *_impl;
    m.removeJointFromWorld(*j);
    for (BodySlot* b : {j->body, j->connected})
        if (b) b->joints.erase(std::remove(b->joints.begin(), b->joints.end(), j), b->joints.end());
    for (auto& slot : m.joints)
        if (slot.get() == j) slot.reset();
    m.joints.erase(std::remove(m.joints.begin(), m.joints.end(), nullptr), m.joints.end());
}

bool PhysicsWorld::jointBroken(const JointSlot* j) const { return j->broken; }
Vector3 PhysicsWorld::jointForce(const JointSlot* j) const { return gl(j->feedback.m_appliedForceBodyA); }

// --- stepping ---

void PhysicsWorld::step(float dt) {
    Impl& m = *_impl;
    _events.clear();
    _broken.clear();
    if (!(dt > 0.0f)) return;
    m.rebuildDirty();

    for (BodySlot* b : _activeBodies) {
        btRigidBody& rb = *b->body;
        b->previous = b->transformPose();
        b->velocityBefore = rb.getLinearVelocity();
        if (b->movePos || b->moveRot) {
            btTransform target = b->transformPose();
            if (b->movePos) target.setOrigin(bt(b->movePosition));
            if (b->moveRot) target.setRotation(bt(b->moveRotation));
            b->movePos = b->moveRot = false;
            if (b->kinematic) {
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
        rb.setMotionState(nullptr);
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
        if ((o0->hasContactResponse() && o1->hasContactResponse()) || (!o0->isActive() && !o1->isActive())) continue;
        man->clearManifold();
    }

    m.world.stepSimulation(dt, 0, dt);
    ++_stepCount;

    for (BodySlot* b : _activeBodies) {
        btRigidBody& rb = *b->body;
        b->force = Vector3(0.0f);
        b->torque = Vector3(0.0f);
        rb.clearForces();
        if (!b->kinematic) {
            const btVector3 w = rb.getAngularVelocity();
            const btScalar len = w.length();
            if (len > b->maxAngular && len > 0) rb.setAngularVelocity(w * (b->maxAngular / len));
        }
        for (ColliderSlot* t : b->triggers) m.placeStandalone(*t);
    }

    // Joint breaks: the solver's applied force and torque against the limits.
    for (auto& j : m.joints) {
        if (!j || !j->inWorld) continue;
        // Bullet reports the torque on the body about its centre of mass; the joint's own
        // torque is that less the lever of its force about the anchor.
        const btRigidBody& a = j->constraint->getRigidBodyA();
        const btVector3 anchor = a.getWorldTransform() * j->constraint->getFrameOffsetA().getOrigin();
        const btVector3 lever = anchor - a.getCenterOfMassPosition();
        const btVector3& force = j->feedback.m_appliedForceBodyA;
        const float f = force.length();
        const float t = (j->feedback.m_appliedTorqueBodyA - lever.cross(force)).length();
        if (f > j->breakForce || t > j->breakTorque) {
            j->broken = true;
            m.removeJointFromWorld(*j);
            _broken.push_back({j->owner, j->breakForce});
        }
    }

    // Contacts of this step.
    m.tracker.beginStep();
    m.contacts.clear();
    const int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* man = m.dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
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
            if (pt.getDistance() > (trigger ? 0.0f : kTouchSlop)) continue;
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
            Impl::StepContact& sc = m.contacts[record];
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
    m.tracker.endStep(m.transitions);
    for (const auto& t : m.transitions) {
        const ColliderSlot* a = m.colliders[t.pair.a - 1].get();
        const ColliderSlot* b = m.colliders[t.pair.b - 1].get();
        _events.push_back(ContactEvent{t.change, t.pair.trigger, t.pair.a, t.pair.b, a ? a->owner : nullptr,
                                       b ? b->owner : nullptr, t.pair.data});
    }
    m.transitions.clear();
}

void PhysicsWorld::fillCollision(const ContactEvent& e, bool forA, Collision& out) const {
    const Impl& m = *_impl;
    const ColliderSlot* self = m.colliders[(forA ? e.a : e.b) - 1].get();
    const ColliderSlot* other = m.colliders[(forA ? e.b : e.a) - 1].get();
    out.collider = other ? other->owner : nullptr;
    out.rigidbody = other && other->body ? other->body->owner : nullptr;
    out.contactCount = 0;
    out.relativeVelocity = Vector3(0.0f);
    if (e.change == ContactTracker::Change::Exit) {
        const Vector3 vs = self && self->body ? gl(self->body->body->getLinearVelocity()) : Vector3(0.0f);
        const Vector3 vo = other && other->body ? gl(other->body->body->getLinearVelocity()) : Vector3(0.0f);
        out.relativeVelocity = vs - vo;
        return;
    }
    if (e.data >= m.contacts.size()) return;
    const Impl::StepContact& sc = m.contacts[e.data];
    // The record's relative velocity is lower id minus higher id.
    out.relativeVelocity = forA ? sc.relativeVelocity : -sc.relativeVelocity;
    for (int i = 0; i < sc.count; ++i) {
        ContactPoint& p = out.contacts[out.contactCount++];
        p.point = sc.point[i];
        p.normal = forA ? sc.normalOnB[i] : -sc.normalOnB[i];
        p.separation = sc.separation[i];
        p.thisCollider = self ? self->owner : nullptr;
        p.otherCollider = other ? other->owner : nullptr;
    }
}

// --- queries ---

namespace {

constexpr float kMaxQueryDistance = 1.0e5f;

bool prepareDirection(const Vector3& direction, float& maxDistance, Vector3& unit) {
    const float len = glm::length(direction);
    if (!(len > 1e-5f) || !(maxDistance >= 0.0f)) return false;
    unit = direction / len;
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

struct QueryFilter {
    const PhysicsWorld::Impl& m;
    std::uint32_t mask;
    QueryTriggers triggers;

    bool object(const btCollisionObject* o) const {
        if (const ColliderSlot* c = m.standaloneOf(o)) return m.queryAccepts(c, mask, triggers);
        if (const BodySlot* b = m.bodyOf(o)) return b->enabled && (b->layerBits & mask) != 0;
        return false;
    }
    const ColliderSlot* collider(const btCollisionObject* o, const void* shapeInfo) const {
        const int child = shapeInfo ? static_cast<const btCollisionWorld::LocalShapeInfo*>(shapeInfo)->m_triangleIndex : -1;
        const ColliderSlot* c = m.colliderOf(o, child);
        return m.queryAccepts(c, mask, triggers) ? c : nullptr;
    }
};

namespace {

void fillHit(const ColliderSlot* c, const Vector3& point, const Vector3& normal, float distance, RaycastHit& hit) {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = c->owner;
    hit.rigidbody = c->body ? c->body->owner : nullptr;
}

struct ClosestRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    const ColliderSlot* best = nullptr;
    btVector3 normal{0, 0, 0};
    explicit ClosestRay(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderSlot* c = filter.collider(r.m_collisionObject, r.m_localShapeInfo);
        if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = c;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

struct AllRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    RaycastHit* hits;
    const ColliderSlot** owners;
    int capacity;
    int count = 0;
    Vector3 from, dir;
    float length;
    AllRay(QueryFilter f, RaycastHit* h, const ColliderSlot** o, int cap, Vector3 fr, Vector3 d, float len)
        : filter(f), hits(h), owners(o), capacity(cap), from(fr), dir(d), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderSlot* c = filter.collider(r.m_collisionObject, r.m_localShapeInfo);
        if (!c) return m_closestHitFraction;
        const float distance = r.m_hitFraction * length;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int at = -1;
        for (int i = 0; i < count; ++i)
            if (owners[i] == c) at = i;
        if (at >= 0) {
            if (distance >= hits[at].distance) return m_closestHitFraction;
        } else if (count < capacity) {
            at = count++;
        } else {
            // Full: replace the farthest when this one is nearer.
            int far = 0;
            for (int i = 1; i < count; ++i)
                if (hits[i].distance > hits[far].distance) far = i;
            if (distance >= hits[far].distance) return m_closestHitFraction;
            at = far;
        }
        owners[at] = c;
        fillHit(c, from + dir * distance, glm::normalize(gl(n)), distance, hits[at]);
        return m_closestHitFraction;  // keep going: every hit counts
    }
};

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    const BodySlot* skip = nullptr;  // a body sweeping itself
    const ColliderSlot* best = nullptr;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};
    explicit ClosestSweep(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderSlot* c = filter.collider(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!c || (skip && c->body == skip) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        best = c;
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

}  // namespace

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t layerMask, QueryTriggers triggers) {
    Vector3 dir;
    if (!prepareDirection(direction, maxDistance, dir)) return false;
    _impl->rebuildDirty();
    ClosestRay cb(QueryFilter{*_impl, layerMask, triggers});
    _impl->world.rayTest(bt(origin), bt(origin + dir * maxDistance), cb);
    if (!cb.best) return false;
    const float distance = cb.m_closestHitFraction * maxDistance;
    fillHit(cb.best, origin + dir * distance, glm::normalize(gl(cb.normal)), distance, hit);
    return true;
}

int PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hits,
                             int capacity, std::uint32_t layerMask, QueryTriggers triggers) {
    Vector3 dir;
    if (capacity <= 0 || !hits || !prepareDirection(direction, maxDistance, dir)) return 0;
    _impl->rebuildDirty();
    // Colliders of the hits so far, beside the caller's buffer (grows to the largest capacity once).
    auto& owners = _impl->rayOwners;
    if (owners.size() < static_cast<std::size_t>(capacity)) owners.resize(static_cast<std::size_t>(capacity));
    AllRay cb(QueryFilter{*_impl, layerMask, triggers}, hits, owners.data(), capacity, origin, dir, maxDistance);
    _impl->world.rayTest(bt(origin), bt(origin + dir * maxDistance), cb);
    std::sort(hits, hits + cb.count, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.count;
}

int PhysicsWorld::overlapSphere(const Vector3& center, float radius, Collider** results, int capacity,
                                std::uint32_t layerMask, QueryTriggers triggers) {
    if (capacity <= 0 || !results || !(radius >= 0.0f)) return 0;
    Impl& m = *_impl;
    m.rebuildDirty();
    int count = 0;
    const QueryFilter filter{m, layerMask, triggers};
    auto test = [&](const ColliderSlot* c) {
        if (count >= capacity || !m.queryAccepts(c, layerMask, triggers)) return;
        if (c->body && !c->standalone() && c->child >= 0 && c->kind() != ShapeKind::Mesh) {
            // Rule out a far child from its centre before working out its rotation.
            const btTransform& body = c->body->body->getWorldTransform();
            const btVector3 at = c->body->body->getCollisionShape() == c->shape.get()
                                     ? body.getOrigin()
                                     : body(c->body->compound->getChildTransform(c->child).getOrigin());
            const float reach = radius + geometry::boundingRadius(c->dims);
            if ((at - bt(center)).length2() > reach * reach) return;
        }
        if (geometry::overlapsSphere(m.shapeOf(*c), center, radius)) results[count++] = c->owner;
    };
    m.forEachCandidate(bt(center - Vector3(radius)), bt(center + Vector3(radius)), [&](btCollisionObject* o) {
        if (!filter.object(o)) return;
        if (const ColliderSlot* c = m.standaloneOf(o)) {
            test(c);
        } else if (const BodySlot* b = m.bodyOf(o)) {
            for (const ColliderSlot* c : b->solids) test(c);
        }
    });
    return count;
}

int PhysicsWorld::overlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                             Collider** results, int capacity, std::uint32_t layerMask, QueryTriggers triggers) {
    if (capacity <= 0 || !results) return 0;
    Impl& m = *_impl;
    m.rebuildDirty();
    const Vector3 h = glm::abs(halfExtents);
    const glm::mat3 r = glm::mat3_cast(rotation);
    Vector3 e(0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(r[j][i]) * h[j];
    int count = 0;
    const QueryFilter filter{m, layerMask, triggers};
    auto test = [&](const ColliderSlot* c) {
        if (count >= capacity || !m.queryAccepts(c, layerMask, triggers)) return;
        if (geometry::overlapsBox(m.shapeOf(*c), center, h, rotation)) results[count++] = c->owner;
    };
    m.forEachCandidate(bt(center - e), bt(center + e), [&](btCollisionObject* o) {
        if (!filter.object(o)) return;
        if (const ColliderSlot* c = m.standaloneOf(o)) {
            test(c);
        } else if (const BodySlot* b = m.bodyOf(o)) {
            for (const ColliderSlot* c : b->solids) test(c);
        }
    });
    return count;
}

namespace {

bool sweep(PhysicsWorld::Impl& m, const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation,
           const Vector3& direction, float maxDistance, RaycastHit& hit, std::uint32_t mask, QueryTriggers triggers,
           const BodySlot* skip = nullptr) {
    Vector3 dir;
    if (!prepareDirection(direction, maxDistance, dir)) return false;
    m.rebuildDirty();
    ClosestSweep cb(QueryFilter{m, mask, triggers});
    cb.skip = skip;
    const btTransform from(bt(rotation), bt(origin));
    const btTransform to(bt(rotation), bt(origin + dir * maxDistance));
    m.world.convexSweepTest(&shape, from, to, cb, 0.0f);
    if (!cb.best) return false;
    fillHit(cb.best, gl(cb.point), glm::normalize(gl(cb.normal)), cb.m_closestHitFraction * maxDistance, hit);
    return true;
}

}  // namespace

bool PhysicsWorld::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              RaycastHit& hit, std::uint32_t layerMask, QueryTriggers triggers) {
    btSphereShape shape(std::max(radius, 1e-6f));
    return sweep(*_impl, shape, origin, Quaternion(1, 0, 0, 0), direction, maxDistance, hit, layerMask, triggers);
}

bool PhysicsWorld::sweepBody(BodySlot* body, const Vector3& direction, float maxDistance, RaycastHit& hit,
                             QueryTriggers triggers) {
    Impl& m = *_impl;
    m.rebuildDirty();
    bool found = false;
    RaycastHit best;
    auto one = [&](const ColliderSlot* c) {
        if (!c->enabled || !c->shape || !c->shape->isConvex()) return;
        const WorldShape w = m.shapeOf(*c);
        RaycastHit h;
        if (sweep(m, *static_cast<const btConvexShape*>(c->shape.get()), w.center, w.rotation, direction, maxDistance, h,
                  ~0u, triggers, body) &&
            (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    };
    for (const ColliderSlot* c : body->solids) one(c);
    for (const ColliderSlot* c : body->triggers) one(c);
    if (found) hit = best;
    return found;
}

bool PhysicsWorld::boxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                           const Quaternion& rotation, float maxDistance, RaycastHit& hit, std::uint32_t layerMask,
                           QueryTriggers triggers) {
    const Vector3 h = glm::max(glm::abs(halfExtents), Vector3(1e-6f));
    btBoxShape shape(bt(h));
    shape.setMargin(std::min(0.0005f, 0.1f * std::min(h.x, std::min(h.y, h.z))));
    return sweep(*_impl, shape, center, rotation, direction, maxDistance, hit, layerMask, triggers);
}

}  // namespace engine
