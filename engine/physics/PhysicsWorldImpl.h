// Inside the physics server: the Bullet objects behind each collider, body and joint slot,
// and the world that owns them. Only the server's own sources include this.
#pragma once

#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/BulletOverrides.h"

namespace engine {
namespace detail {

// Kept in a Bullet object's user index to say which slot type its user pointer holds. The tag must
// be checked before the pointer is cast, as standaloneOf and bodyOf do.
inline constexpr int kTagCollider = 1;
inline constexpr int kTagBody = 2;
inline constexpr float kTouchSlop = 0.001f;  // solid pairs closer than this touch

inline btVector3 bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
// The engine's quaternion constructor takes w first and Bullet's takes it last, so components must
// go through these helpers and never be copied in order. Identity is (1, 0, 0, 0) on one side and
// (0, 0, 0, 1) on the other.
inline btQuaternion bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 gl(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion gl(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform pose(const Vector3& p, const Quaternion& q) { return btTransform(bt(q), bt(p)); }

// NaN fails the first comparison and infinity the second, so both give false, as do zero and
// negatives.
inline bool finitePositive(float v) { return v > 0.0f && std::isfinite(v); }

// Slots by index. A freed index goes to the next slot made, under the next generation,
// so an id kept past its slot's end no longer matches and is refused.
template <class Slot, class Id>
class SlotTable {
public:
    // The first slot gets index 0, generation 1. Once it is removed, the next add reuses index 0
    // with generation 2, so the old id {0, 1} no longer matches.
    Id add(std::unique_ptr<Slot> slot) {
        std::uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(_entries.size());
            _entries.emplace_back();
        }
        Entry& e = _entries[index];
        if (++e.generation == 0) e.generation = 1;  // 0 is the empty id
        e.slot = std::move(slot);
        return Id{index, e.generation};
    }
    void remove(Id id) {
        // Without this check a second remove of the same id would put its index on the free list
        // twice, and two later slots would share one entry.
        if (!get(id)) return;
        _entries[id.index].slot.reset();
        _free.push_back(id.index);
    }
    Slot* get(Id id) const {
        if (id.index >= _entries.size()) return nullptr;
        const Entry& e = _entries[id.index];
        // The generation moves on in add, not in remove. Between the two an old id still matches,
        // but the slot pointer is null, so the answer is null either way.
        return e.generation == id.generation ? e.slot.get() : nullptr;
    }
    // The slot an engine call names; a stale or empty id is logged and refused.
    Slot* live(Id id, const char* call) const {
        Slot* slot = get(id);
        if (!slot) log::error(std::string("[PhysicsWorld] ") + call + " refused a stale or empty id");
        return slot;
    }
    // Looks at the index alone, without a generation check, for callers such as eventOf that hold
    // only a tracker key. A freed or out-of-range index gives null.
    Slot* atIndex(std::uint32_t index) const { return index < _entries.size() ? _entries[index].slot.get() : nullptr; }
    // Live slots in index order.
    template <class F>
    void forEach(F&& f) const {
        // The callback must not add slots: growing _entries would invalidate this loop.
        for (const Entry& e : _entries)
            if (e.slot) f(*e.slot);
    }

private:
    struct Entry {
        std::unique_ptr<Slot> slot;
        std::uint32_t generation = 0;
    };
    // Growing this vector moves the entries but not the slots they own, so raw slot pointers held
    // by bodies, joints and Bullet objects stay valid until the slot is removed.
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _free;
};

}  // namespace detail
using namespace detail;

// Owns the triangle data behind one mesh shape. Bullet keeps raw pointers from bvh to array and
// from array to the two vectors. Members are destroyed in reverse order, so each user goes before
// what it points to.
struct MeshHolder {
    std::vector<int> indices;
    std::vector<btScalar> vertices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

// One collider in one of two forms: a standalone collider has its own Bullet object, while a solid
// one on a body is a child of that body's compound and has no object in the world. reinsert picks
// the form from trigger, body and enabled.
struct ColliderSlot {
    ColliderId self;
    // The offset keeps 0 out of the keys in use; eventOf subtracts the one again to find the slot.
    std::uint32_t id = 0;       // contact tracker key: index + 1
    // Sorts a body's collider lists. The index would not do, because a freed index is handed to a
    // later collider.
    std::uint64_t serial = 0;   // creation order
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
    // buildShape clears this because placed still has the old dimensions. placeStandalone sets it
    // again, and until then shapeOf works from the object's transform.
    bool placedValid = false;

    // A static collider and a trigger on a body both give true; only a solid collider attached to
    // a body gives false.
    bool standalone() const { return body == nullptr || trigger; }
    ShapeKind kind() const { return desc.kind; }
    // Shape centre relative to the collider's transform.
    btTransform centerOffset() const { return btTransform(btQuaternion::getIdentity(), bt(desc.center * scale)); }
};

// Bullet asks a kinematic body's motion state for its pose at each step, so target must hold the
// centre-of-mass pose, not the transform pose. Writing back does nothing; simulated poses are read
// from the body itself.
struct KinematicState : btMotionState {
    btTransform target;
    KinematicState() { target.setIdentity(); }
    void getWorldTransform(btTransform& t) const override { t = target; }
    void setWorldTransform(const btTransform&) override {}
};

// A rigid body and what hangs on it. Bullet places a body by its centre of mass while the engine
// places it by its transform; principal links the two, so it and the body's world transform must
// change together. After a rebuild, parts[i], compound child i and the collider's child value i
// all name the same collider.
struct BodySlot {
    BodyId self;
    Rigidbody* owner = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    KinematicState motion;
    std::vector<ColliderSlot*> solids;   // attached solid colliders, in creation order
    std::vector<ColliderSlot*> parts;    // the enabled ones: the compound's children, in order
    std::vector<ColliderSlot*> triggers;
    btTransform principal;  // centre-of-mass frame in the body's transform frame
    btTransform previous;   // transform pose at the previous step
    bool enabled = false;
    bool inWorld = false;
    // Starts true so that the first rebuild gives even a body without colliders its mass and
    // shape.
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
    // One bit per layer: solid colliders on layers 0 and 3 give 1 + 8 = 9. Zero means no enabled
    // solid collider, and then the pair filter accepts nothing for this body.
    std::uint32_t layerBits = 0;  // layers of the solid colliders
    std::vector<JointSlot*> joints;

    BodySlot() {
        principal.setIdentity();
        previous.setIdentity();
    }
    // The world transform is transformPose * principal, so the inverse on the right takes the mass
    // frame off again.
    btTransform transformPose() const { return body->getWorldTransform() * principal.inverse(); }
};

// A joint is in the Bullet world only while its body, and the connected body if there is one, are
// in it too. inWorld tracks that, so adding or removing twice does nothing.
struct JointSlot {
    JointId self;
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

// Holds the Bullet world and the slot tables, and acts as the broadphase pair filter itself. The
// world is built from the addresses of config, dispatcher, broadphase and solver, so these must
// stay declared before it.
struct PhysicsWorld::Impl : btOverlapFilterCallback {
    PhysicsWorld& self;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SweptWorld world{&dispatcher, &broadphase, &solver, &config};
    SlotTable<ColliderSlot, ColliderId> colliders;
    SlotTable<BodySlot, BodyId> bodies;
    SlotTable<JointSlot, JointId> joints;
    std::uint64_t madeColliders = 0;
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
    std::vector<btScalar> massShares;            // of the parts of the body being rebuilt

    explicit Impl(PhysicsWorld& s) : self(s) {
        // Makes Bullet scale the distance at which a contact point is dropped to the size of the
        // shapes, so small shapes do not hold on to contacts that are far away for their size.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                      btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        // With a callback set, the pair cache asks needBroadphaseCollision instead of comparing
        // filter groups and masks. That is why objects are added with the default group and the
        // all mask.
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        // Bullet then refreshes bounds only for active objects. Code that moves an object by hand
        // must call updateSingleAabb, or a sleeping or static one would still be found at its old
        // place.
        world.setForceUpdateAllAabbs(false);
        // Gravity is set on each body in applyMassProps, which lets useGravity differ from body to
        // body.
        world.setGravity(btVector3(0, 0, 0));
        // Split impulse corrects penetration apart from the real velocities, so pushing
        // overlapping bodies apart does not leave them with extra speed.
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
            if (childIndex >= 0 && childIndex < static_cast<int>(b->parts.size())) return b->parts[childIndex];
            // A body of one convex collider uses that collider's shape directly, so Bullet has no
            // compound child to report and the index may be -1. With one part the answer is still
            // certain.
            if (b->parts.size() == 1) return b->parts[0];
        }
        return nullptr;
    }

    // The event a tracker transition reports (an exit carries no contact record).
    ContactEvent eventOf(const ContactTracker::Transition& t) const {
        // A slot that is already gone gives null here, and the event then carries an empty id and
        // a null owner for that side.
        const ColliderSlot* a = colliders.atIndex(t.pair.a - 1);
        const ColliderSlot* b = colliders.atIndex(t.pair.b - 1);
        const std::uint32_t data = t.change == ContactTracker::Change::Exit ? 0 : t.pair.data;
        return ContactEvent{t.change, t.pair.trigger, a ? a->self : ColliderId{}, b ? b->self : ColliderId{},
                            a ? a->owner : nullptr, b ? b->owner : nullptr, data};
    }

    // 0 static, 1 kinematic, 2 dynamic.
    static int motionClass(const BodySlot* b) { return b == nullptr ? 0 : (b->kinematic ? 1 : 2); }

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!o0 || !o1) return false;
        const ColliderSlot* c0 = standaloneOf(o0);
        const ColliderSlot* c1 = standaloneOf(o1);
        // A trigger riding a body counts as part of that body. The b0 == b1 test below therefore
        // keeps it from pairing with its own body's solids or with other triggers on the same
        // body.
        const BodySlot* b0 = c0 ? c0->body : bodyOf(o0);
        const BodySlot* b1 = c1 ? c1->body : bodyOf(o1);
        if (!c0 && !b0) return false;
        if (!c1 && !b1) return false;
        if (b0 && b0 == b1) return false;
        const bool trigger = (c0 && c0->trigger) || (c1 && c1->trigger);
        const int m0 = motionClass(b0), m1 = motionClass(b1);
        if (trigger) {
            // A trigger pair needs a body on at least one side, and a kinematic one is enough: a
            // kinematic body meets a static trigger, but two static colliders never pair.
            if (m0 == 0 && m1 == 0) return false;
        } else if (m0 != 2 && m1 != 2) {
            // Solid pairs need a dynamic body on one side, since two static or kinematic objects
            // cannot push each other.
            return false;
        }
        const std::uint32_t l0 = c0 ? (1u << c0->layer) : b0->layerBits;
        const std::uint32_t l1 = c1 ? (1u << c1->layer) : b1->layerBits;
        // One permitted layer pair admits the whole body. With solids on layers 0 and 3 against a
        // collider on layer 2, it is enough that the mask of layer 3 contains bit 2, even if that
        // of layer 0 does not.
        for (int i = 0; i < 32; ++i)
            if ((l0 >> i) & 1u)
                if (self._layers.mask(i) & l1) return true;
        return false;
    }

    void refilter(btCollisionObject* o) {
        if (!o->getBroadphaseHandle()) return;
        // The cache asks the filter only when a pair is added, so a pair admitted under the old
        // layers would go on colliding. Removing it also drops its contacts, and the filter
        // decides again when the pair is next found.
        broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(o->getBroadphaseHandle(),
                                                                                     &dispatcher);
    }

    // --- colliders ---
    void buildShape(ColliderSlot& c) {
        // Apart from a box that is resized, this replaces c.shape, while Bullet objects and
        // compounds hold raw pointers to it. A call must be followed by reinsert, and for a solid
        // collider on a body by a rebuild as well.
        c.placedValid = false;
        // Placed at the origin because only the scaled sizes matter here; shapeAt fills in the
        // real pose.
        c.dims = geometry::place(c.desc, Vector3(0.0f), Quaternion(1, 0, 0, 0), c.scale);
        switch (c.desc.kind) {
            case ShapeKind::Box: {
                const Vector3 h = glm::max(c.dims.halfExtents, Vector3(1e-6f));
                // A tenth of the thinnest half extent, at most 0.004. Half extents of (0.5, 0.5,
                // 0.01) give 0.001, and a cube of 0.5 gives 0.004, so the margin never takes up a
                // thin box.
                const btScalar margin = std::min(0.004f, 0.1f * std::min(h.x, std::min(h.y, h.z)));
                // A box resized keeps its shape object: resizing allocates nothing.
                if (c.shape && c.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                    auto* box = static_cast<btBoxShape*>(c.shape.get());
                    const btScalar old = box->getMargin();
                    // The implicit dimensions exclude the margin, so the old margin comes off
                    // first. For h = 0.5 and an old margin of 0.004 this stores 0.496; a new
                    // margin of 0.002 then makes it 0.498, and the outside stays at 0.5.
                    box->setImplicitShapeDimensions(bt(h) - btVector3(old, old, old));
                    box->setMargin(margin);  // keeps the extents with the margin at h
                    break;
                }
                auto box = std::make_unique<btBoxShape>(bt(h));
                box->setMargin(margin);
                c.shape = std::move(box);
                break;
            }
            case ShapeKind::Sphere: c.shape = std::make_unique<btSphereShape>(std::max(c.dims.radius, 1e-6f)); break;
            case ShapeKind::Capsule: {
                const float r = std::max(c.dims.radius, 1e-6f);
                // Bullet's capsule height runs between the centres of the caps. A radius of 0.5
                // and a halfSegment of 0.5 give h = 1 and an overall length of 2.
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
                // An unusable mesh gets an empty shape instead of null, so the collider can still
                // be inserted and later code has a shape to work with.
                const bool usable = m && m->indices.size() >= 3 && !m->vertices.empty();
                if (!usable) {
                    c.mesh.reset();
                    c.shape = std::make_unique<btEmptyShape>();
                    break;
                }
                auto holder = std::make_unique<MeshHolder>();
                // The bound drops an incomplete last triangle: 7 indices give t = 0 and t = 3, and
                // the seventh is ignored.
                for (std::size_t t = 0; t + 2 < m->indices.size(); t += 3) {
                    // An index past the vertices costs only its own triangle. Bullet does not
                    // check indices itself and would read outside the buffer.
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
                // Bullet keeps these buffer pointers, so both vectors must be full by now; adding
                // to them later could move their storage.
                holder->array = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(holder->indices.size() / 3), holder->indices.data(), 3 * sizeof(int),
                    static_cast<int>(m->vertices.size()), holder->vertices.data(), 3 * sizeof(btScalar));
                holder->bvh = std::make_unique<btBvhTriangleMeshShape>(holder->array.get(), true);
                // The tree is built from unscaled vertices, and this wrapper applies the scale on
                // top.
                c.shape = std::make_unique<btScaledBvhTriangleMeshShape>(holder->bvh.get(), bt(c.scale));
                // Moves only the owning pointer, so the addresses Bullet holds stay valid. The
                // previous holder is freed after c.shape has been replaced, so the old shape does
                // not outlive its tree.
                c.mesh = std::move(holder);
                break;
            }
        }
    }

    void placeStandalone(ColliderSlot& c) {
        if (!c.object) return;
        // Goes from body to collider to shape centre. Without rotation, a body at (10, 0, 0), a
        // local position of (0, 1, 0) and a scaled centre of (0, 0.5, 0) give (10, 1.5, 0).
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
        // Set on each insertion because the object is kept from one insertion to the next, while
        // buildShape may have replaced the shape in between.
        c.object->setCollisionShape(c.shape.get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Assigns instead of adding to the flags, so the static flag goes. Only a trigger can be
        // standalone with a body, and it moves with that body without pushing anything.
        if (c.body) flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c.object->setCollisionFlags(flags);
        // Static objects sleep, as Bullet's own static bodies do: only moving things
        // make them take part in a step.
        c.object->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // Comes before the add so that the broadphase entry is created at the right place.
        placeStandalone(c);
        world.addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        c.inWorld = true;
        world.updateSingleAabb(c.object.get());
    }

    // Puts the collider where its mode says: own object, body compound, or nowhere.
    void reinsert(ColliderSlot& c) {
        // Taking the object out first means that a changed layer, trigger flag or body is filtered
        // afresh when it is added again.
        removeStandalone(c);
        if (!c.enabled || !c.shape) return;
        if (c.standalone()) {
            addStandalone(c);
        } else {
            // Only marks the body, so several collider changes cost one rebuild. Until
            // rebuildDirty or rebuild runs, the compound still has its old children.
            c.body->dirty = true;
        }
    }

    void detachFromBody(ColliderSlot& c) {
        if (!c.body) return;
        // The list is chosen by the current trigger flag, so detach before changing that flag;
        // otherwise the collider is searched for in the wrong list and its pointer stays behind in
        // the other.
        auto& list = c.trigger ? c.body->triggers : c.body->solids;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        if (!c.trigger) c.body->dirty = true;
        c.body = nullptr;
        c.child = -1;
    }

    void attachToBody(ColliderSlot& c, BodySlot* b) {
        // Does not leave the former body's lists, so a collider that has a body must go through
        // detachFromBody first.
        c.body = b;
        if (!b) return;
        auto& list = c.trigger ? b->triggers : b->solids;
        // Keep creation order so the compound and callbacks are the same run to run.
        auto at = std::lower_bound(list.begin(), list.end(), &c,
                                   [](const ColliderSlot* l, const ColliderSlot* r) { return l->serial < r->serial; });
        list.insert(at, &c);
        if (!c.trigger) b->dirty = true;
    }

    // --- bodies ---
    void applyMassProps(BodySlot& b, const btVector3& inertia) {
        btRigidBody& rb = *b.body;
        if (b.kinematic) {
            rb.setMassProps(0, btVector3(0, 0, 0));
            // Setting a mass of 0 makes Bullet mark the body static, so that flag has to be
            // cleared after setMassProps, not before.
            rb.setCollisionFlags((rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                 ~btCollisionObject::CF_STATIC_OBJECT);
            rb.forceActivationState(DISABLE_DEACTIVATION);
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT &
                                 ~btCollisionObject::CF_STATIC_OBJECT);
            // Bullet takes a mass of 0 to mean static, so the floor keeps a dynamic body dynamic.
            rb.setMassProps(std::max(b.mass, 1e-7f), inertia);
            // Bullet's ordinary state change does not leave DISABLE_DEACTIVATION, so a body that
            // was kinematic has to be forced out of it before it can sleep again.
            if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
            rb.activate(true);
        }
        // Keeps addRigidBody from replacing the body's own gravity with the world's, which is
        // zero.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Bullet turns this acceleration into a force using the body's mass, so it has to come
        // after setMassProps.
        rb.setGravity(b.useGravity && !b.kinematic ? bt(self._gravity) : btVector3(0, 0, 0));
        rb.updateInertiaTensor();
    }

    void applyCcd(BodySlot& b) {
        btRigidBody& rb = *b.body;
        if (b.ccd == CollisionDetectionMode::Discrete || b.parts.empty()) {
            rb.setCcdMotionThreshold(0);
            rb.setCcdSweptSphereRadius(0);
            return;
        }
        // Finds the thinnest half extent among the parts, because the thinnest collider passes
        // through others first.
        float smallest = std::numeric_limits<float>::infinity();
        for (const ColliderSlot* c : b.parts) {
            btVector3 mn, mx;
            c->shape->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 e = (mx - mn) * 0.5f;
            smallest = std::min(smallest, std::min(e.x(), std::min(e.y(), e.z())));
        }
        if (!std::isfinite(smallest) || smallest <= 0) smallest = 0.01f;
        // A body is swept only in steps where it moves farther than this. A thinnest half extent
        // of 0.1 gives a threshold of 0.05 and a sphere radius of 0.08, which is smaller than the
        // half extent itself.
        rb.setCcdMotionThreshold(smallest * 0.5f);
        rb.setCcdSweptSphereRadius(smallest * 0.8f);
    }

    void removeBodyFromWorld(BodySlot& b) {
        if (!b.inWorld) return;
        // Joints go first, since a constraint left in the world would still be solved against a
        // body that is no longer in it.
        for (JointSlot* j : b.joints) removeJointFromWorld(*j);
        world.removeRigidBody(b.body.get());
        b.inWorld = false;
    }

    void addBodyToWorld(BodySlot& b) {
        if (b.inWorld || !b.enabled) return;
        world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Must be set before the joints are added, because addJointToWorld refuses a joint whose
        // body is not in the world.
        b.inWorld = true;
        if (b.parts.empty()) {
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
        // Has to be read before principal changes below; afterwards the old world transform and
        // the new mass frame would no longer belong together.
        const btTransform transformPose = b.transformPose();
        const btTransform previousPose = b.previous;
        const bool wasInWorld = b.inWorld;
        if (wasInWorld) removeBodyFromWorld(b);

        while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
        b.layerBits = 0;
        std::vector<btScalar>& masses = massShares;
        masses.clear();
        float totalVolume = 0;
        b.parts.clear();
        for (ColliderSlot* c : b.solids) {
            // Disabled colliders stay in solids but get no child, so a stale index from the last
            // build must not remain.
            c->child = -1;
            if (c->enabled && c->shape) b.parts.push_back(c);
        }
        for (ColliderSlot* c : b.parts) totalVolume += geometry::volume(c->desc, c->scale);
        int index = 0;
        for (ColliderSlot* c : b.parts) {
            c->child = index++;
            b.layerBits |= 1u << c->layer;
            b.compound->addChildShape(pose(c->localPosition, c->localRotation) * c->centerOffset(), c->shape.get());
            // Mass is shared out by volume: a mass of 8 over volumes 1 and 3 gives 2 and 6. If no
            // part has volume, the parts share equally, which avoids dividing by zero.
            const float share = totalVolume > 0 ? geometry::volume(c->desc, c->scale) / totalVolume
                                                : 1.0f / static_cast<float>(b.parts.size());
            masses.push_back(std::max(b.mass, 1e-7f) * share);
        }
        btVector3 inertia(1, 1, 1);
        b.principal.setIdentity();
        const bool single = b.parts.size() == 1 && b.parts[0]->shape->isConvex();
        if (single) {
            // One collider: its own frame is the mass frame (no axis reordering).
            b.principal = b.compound->getChildTransform(0);
            // The body's frame is now the collider's own, so the child sits at identity; its old
            // offset lives on in principal.
            b.compound->updateChildTransform(0, btTransform::getIdentity(), true);
            b.parts[0]->shape->calculateLocalInertia(std::max(b.mass, 1e-7f), inertia);
        } else if (!b.parts.empty()) {
            // Needs one mass per compound child in the same order, which the loop above provides.
            // It returns the centre-of-mass frame and the inertia along that frame's axes.
            b.compound->calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
            const btTransform inv = b.principal.inverse();
            // Children were added relative to the body's transform and are now moved into the mass
            // frame. Passing false puts off the bounds, which are recomputed once after the loop.
            for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
                b.compound->updateChildTransform(i, inv * b.compound->getChildTransform(i), false);
            b.compound->recalculateLocalAabb();
            // The negated test catches NaN as well as zero and negatives. Bullet treats zero
            // inertia as an axis that cannot turn, so a tiny value keeps the axis free.
            for (int k = 0; k < 3; ++k)
                if (!(inertia[k] > 1e-12f)) inertia[k] = 1e-12f;
        } else {
            inertia *= std::max(b.mass, 1e-7f);
        }
        // Bullet sweeps only convex bodies for continuous collision, so a body of one
        // convex collider takes that shape itself.
        b.body->setCollisionShape(single ? b.parts[0]->shape.get() : b.compound.get());
        // Changes the centre of mass without moving the transform. With the transform at (5, 0, 0)
        // and principal at (0, 1, 0) the body goes to (5, 1, 0), and transformPose still gives (5,
        // 0, 0).
        const btTransform com = transformPose * b.principal;
        b.body->setWorldTransform(com);
        b.body->setInterpolationWorldTransform(com);
        b.body->setCenterOfMassTransform(com);
        // Otherwise the next step would take a kinematic body back to the pose of its old centre
        // of mass.
        b.motion.target = com;
        b.previous = previousPose;
        // Comes before the body is added to the world, because Bullet looks at the static and
        // kinematic flags at that point. It also needs the new world transform for the inertia
        // tensor.
        applyMassProps(b, inertia);
        applyCcd(b);
        if (wasInWorld || b.enabled) addBodyToWorld(b);
    }

    void rebuildDirty() {
        bodies.forEach([this](BodySlot& b) {
            if (b.dirty) rebuild(b);
        });
    }

    void placeBody(BodySlot& b, const btTransform& transformPose) {
        const btTransform com = transformPose * b.principal;
        b.body->setWorldTransform(com);
        // A kinematic body keeps its last step's pose there: Bullet takes its velocity
        // from the difference, so what it carries or pushes moves along smoothly.
        if (!b.kinematic) b.body->setInterpolationWorldTransform(com);
        b.motion.target = com;
        if (b.inWorld) world.updateSingleAabb(b.body.get());
        // Triggers are separate objects that Bullet does not move with the body. They come last
        // because placeStandalone reads the pose just set.
        for (ColliderSlot* t : b.triggers) placeStandalone(*t);
    }

    // --- joints ---
    void removeJointFromWorld(JointSlot& j) {
        if (j.inWorld) world.removeConstraint(j.constraint.get());
        j.inWorld = false;
    }
    void addJointToWorld(JointSlot& j) {
        // A broken joint is not put back when its body is disabled and enabled again.
        if (j.inWorld || j.broken || !j.constraint) return;
        if (!j.body->inWorld) return;
        // A null connected body means the joint holds on to the world, so there is nothing more to
        // wait for.
        if (j.connected && !j.connected->inWorld) return;
        world.addConstraint(j.constraint.get(), j.disableCollision);
        j.inWorld = true;
    }

    // --- queries ---
    template <class Fn>
    void forEachCandidate(const btVector3& mn, const btVector3& mx, Fn&& fn) {
        // Passes on each object whose broadphase bounds meet the given box. These are only
        // candidates, so the caller still has to test the real shape and filter the collider.
        struct Policy : btDbvt::ICollide {
            Fn* fn;
            void Process(const btDbvtNode* leaf) override {
                auto* proxy = static_cast<btDbvtProxy*>(leaf->data);
                (*fn)(static_cast<btCollisionObject*>(proxy->m_clientObject));
            }
        } policy;
        policy.fn = &fn;
        const btDbvtVolume volume = btDbvtVolume::FromMM(mn, mx);
        // Bullet's dynamic tree broadphase keeps two trees, one for objects that moved lately and
        // one for those that have settled, so a query must walk both.
        for (int s = 0; s < 2; ++s) {
            if (!broadphase.m_sets[s].m_root) continue;
            walk(broadphase.m_sets[s].m_root, volume, policy);
        }
    }

    // Allocation-free walk of one broadphase tree (reuses `stack`).
    void walk(const btDbvtNode* root, const btDbvtVolume& volume, btDbvt::ICollide& policy) {
        // The stack is shared, so the callback must not start another walk: that would clear the
        // nodes this one still has to visit.
        stack.clear();
        stack.push_back(root);
        while (!stack.empty()) {
            const btDbvtNode* n = stack.back();
            stack.pop_back();
            // A node that misses the volume drops its whole subtree, because a parent's bounds
            // enclose its children.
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
        // Null is expected here: colliderOf returns it when no collider can be named for a hit.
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
            // The usual case for static colliders and triggers: no matrix work, just the shape
            // stored when the object was last placed.
            if (c.placedValid) return c.placed;
            t = c.object->getWorldTransform();
        } else if (c.body && c.body->body->getCollisionShape() == c.shape.get()) {
            // A single convex part is the body's own shape, so the mass frame and the shape's
            // frame are the same.
            t = c.body->body->getWorldTransform();
        } else if (c.body && c.child >= 0 && c.child < c.body->compound->getNumChildShapes()) {
            // Child transforms are relative to the mass frame, so they combine with the body's
            // world transform and not with transformPose.
            t = c.body->body->getWorldTransform() * c.body->compound->getChildTransform(c.child);
        } else if (c.body) {
            // Used for a solid collider that is not in the compound, for example one that is
            // disabled or was attached since the last rebuild.
            t = c.body->transformPose() * pose(c.localPosition, c.localRotation) * c.centerOffset();
        } else {
            t = pose(c.position, c.rotation) * c.centerOffset();
        }
        return shapeAt(c, t);
    }
};

}  // namespace engine
