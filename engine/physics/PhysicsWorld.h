// The physics server of one world, on Bullet: rigid bodies, collider shapes, joints, the
// layer matrix, the fixed simulation step, contact bookkeeping and queries. Components
// (Rigidbody, the colliders, the joints) own one slot each here and push their transforms
// in; the server never sees a scene object. Price: one Bullet object per static or trigger
// collider, one per rigid body (solid colliders below it form its compound shape).
// Steps and queries allocate nothing once buffers have grown to the scene's size.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;

struct ColliderSlot;
struct BodySlot;
struct JointSlot;

enum class JointKind { Fixed, Spring };

struct JointDesc {
    JointKind kind = JointKind::Fixed;
    Vector3 anchor{0.0f};           // world point on the joint's own body
    Vector3 connectedAnchor{0.0f};  // world point on the connected body (or in the world)
    Quaternion frame{1.0f, 0.0f, 0.0f, 0.0f};  // world orientation of the joint frame
    float spring = 10.0f;           // spring joint stiffness (N/m)
    float damper = 0.2f;            // spring joint damping (N·s/m)
    float breakForce = 0.0f;        // <= 0 or infinite: unbreakable
    float breakTorque = 0.0f;
    bool enableCollision = false;   // whether the two bodies still collide with each other
};

// A contact change of one step (or of a collider leaving the simulation).
struct ContactEvent {
    ContactTracker::Change change = ContactTracker::Change::Enter;
    bool trigger = false;
    std::uint32_t a = 0, b = 0;    // collider ids
    Collider* colliderA = nullptr;
    Collider* colliderB = nullptr;
    std::uint32_t data = 0;        // this step's contact record (enter and stay)
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const { return _gravity; }
    void setGravity(const Vector3& g);
    LayerMatrix& layers() { return _layers; }
    const LayerMatrix& layers() const { return _layers; }
    // Call after changing the layer matrix: pairs are filtered again.
    void refilterAll();

    // --- colliders ---
    ColliderSlot* createCollider(Collider* owner);
    // Ends its contacts (exits appended to `exits`) and frees it.
    void destroyCollider(ColliderSlot* slot, std::vector<ContactEvent>& exits);
    std::uint32_t colliderId(const ColliderSlot* slot) const;
    void setShape(ColliderSlot* slot, const ShapeDesc& desc, const Vector3& scale);
    void setLayer(ColliderSlot* slot, int layer);
    void setTrigger(ColliderSlot* slot, bool trigger);
    // World pose of the collider's transform (static colliders; ignored while attached).
    void setColliderPose(ColliderSlot* slot, const Vector3& position, const Quaternion& rotation);
    // Pose of the collider's transform relative to its body's transform.
    void setColliderLocalPose(ColliderSlot* slot, const Vector3& position, const Quaternion& rotation);
    // Attaches to a body (null: static). Local pose must follow for attached colliders.
    void attach(ColliderSlot* slot, BodySlot* body);
    // In or out of the simulation; leaving ends its contacts (exits appended to `exits`).
    void setColliderEnabled(ColliderSlot* slot, bool enabled, std::vector<ContactEvent>& exits);
    bool colliderEnabled(const ColliderSlot* slot) const;
    bool colliderAlive(std::uint32_t id) const;
    BodySlot* attachedBody(const ColliderSlot* slot) const;
    // The shape where the simulation has it now.
    WorldShape worldShape(const ColliderSlot* slot) const;

    // --- rigid bodies ---
    BodySlot* createBody(Rigidbody* owner, const Vector3& position, const Quaternion& rotation);
    void destroyBody(BodySlot* body);
    void setBodyEnabled(BodySlot* body, bool enabled);
    // Teleports a dynamic body; sets a kinematic body's target for the next step (and its
    // place for queries at once).
    void setBodyPose(BodySlot* body, const Vector3& position, const Quaternion& rotation);
    // Pose of the body's transform as the simulation has it.
    Vector3 bodyPosition(const BodySlot* body) const;
    Quaternion bodyRotation(const BodySlot* body) const;
    // Pose at the previous step, for interpolation.
    Vector3 bodyPreviousPosition(const BodySlot* body) const;
    Quaternion bodyPreviousRotation(const BodySlot* body) const;
    Rigidbody* bodyOwner(const BodySlot* body) const;

    void setMass(BodySlot* body, float mass);
    void setKinematic(BodySlot* body, bool kinematic);
    void setUseGravity(BodySlot* body, bool useGravity);
    void setDrag(BodySlot* body, float drag, float angularDrag);
    void setMaxAngularVelocity(BodySlot* body, float radiansPerSecond);
    void setCollisionDetection(BodySlot* body, CollisionDetectionMode mode);
    Vector3 velocity(const BodySlot* body) const;
    Vector3 angularVelocity(const BodySlot* body) const;
    void setVelocity(BodySlot* body, const Vector3& v);
    void setAngularVelocity(BodySlot* body, const Vector3& w);
    void addForce(BodySlot* body, const Vector3& force, ForceMode mode);
    void addTorque(BodySlot* body, const Vector3& torque, ForceMode mode);
    void movePosition(BodySlot* body, const Vector3& position);
    void moveRotation(BodySlot* body, const Quaternion& rotation);
    bool hasPendingMove(const BodySlot* body) const;
    bool isSleeping(const BodySlot* body) const;
    void wakeUp(BodySlot* body);
    // World centre of mass.
    Vector3 worldCenterOfMass(const BodySlot* body) const;
    // Bodies currently in the simulation, in creation order.
    const std::vector<BodySlot*>& bodies() const { return _activeBodies; }
    bool bodyKinematic(const BodySlot* body) const;

    // --- joints ---
    JointSlot* createJoint(Joint* owner, BodySlot* body, BodySlot* connected, const JointDesc& desc);
    void destroyJoint(JointSlot* joint);
    // Joints broken in the last step, in creation order, with the break force they had.
    struct BrokenJoint {
        Joint* owner;
        float breakForce;
    };
    const std::vector<BrokenJoint>& brokenJoints() const { return _broken; }
    bool jointBroken(const JointSlot* joint) const;
    Vector3 jointForce(const JointSlot* joint) const;

    // --- stepping ---
    // One fixed step of `dt` seconds: forces and drag, simulation, poses, joint breaks,
    // then this step's contact changes in events().
    void step(float dt);
    const std::vector<ContactEvent>& events() const { return _events; }
    // Fills the record one side of a collision event receives.
    void fillCollision(const ContactEvent& e, bool forA, Collision& out) const;
    std::uint64_t stepCount() const { return _stepCount; }

    // --- queries (triggers reported unless `triggers` is Ignore) ---
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 std::uint32_t layerMask = ~0u, QueryTriggers triggers = QueryTriggers::Collide);
    // Up to hits.size() nearest hits, one per collider, nearest first; returns the count.
    int raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hits,
                   int capacity, std::uint32_t layerMask = ~0u, QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders touching the sphere or box, in collider order; returns the count written.
    int overlapSphere(const Vector3& center, float radius, Collider** results, int capacity,
                      std::uint32_t layerMask = ~0u, QueryTriggers triggers = QueryTriggers::Collide);
    int overlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                   Collider** results, int capacity, std::uint32_t layerMask = ~0u,
                   QueryTriggers triggers = QueryTriggers::Collide);
    bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    RaycastHit& hit, std::uint32_t layerMask = ~0u, QueryTriggers triggers = QueryTriggers::Collide);
    // Sweeps the body's convex colliders along `direction`; the nearest hit that is not
    // the body itself.
    bool sweepBody(BodySlot* body, const Vector3& direction, float maxDistance, RaycastHit& hit,
                   QueryTriggers triggers = QueryTriggers::Collide);
    bool boxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                 const Quaternion& rotation, float maxDistance, RaycastHit& hit, std::uint32_t layerMask = ~0u,
                 QueryTriggers triggers = QueryTriggers::Collide);

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
    LayerMatrix _layers;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    std::vector<ContactEvent> _events;
    std::vector<BrokenJoint> _broken;
    std::vector<BodySlot*> _activeBodies;
    std::uint64_t _stepCount = 0;

    friend struct ColliderSlot;
    friend struct BodySlot;
};

}  // namespace engine
