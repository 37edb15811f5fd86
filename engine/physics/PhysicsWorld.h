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
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;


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
    ColliderId a, b;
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
    ColliderId createCollider(Collider* owner);
    // Ends its contacts (exits appended to `exits`) and frees it.
    void destroyCollider(ColliderId collider, std::vector<ContactEvent>& exits);
    void setShape(ColliderId collider, const ShapeDesc& desc, const Vector3& scale);
    void setLayer(ColliderId collider, int layer);
    void setTrigger(ColliderId collider, bool trigger);
    // World pose of the collider's transform (static colliders; ignored while attached).
    void setColliderPose(ColliderId collider, const Vector3& position, const Quaternion& rotation);
    // Pose of the collider's transform relative to its body's transform.
    void setColliderLocalPose(ColliderId collider, const Vector3& position, const Quaternion& rotation);
    // Attaches to a body (null: static). Local pose must follow for attached colliders.
    void attach(ColliderId collider, BodyId body);
    // In or out of the simulation; leaving ends its contacts (exits appended to `exits`).
    void setColliderEnabled(ColliderId collider, bool enabled, std::vector<ContactEvent>& exits);
    bool colliderAlive(ColliderId collider) const;

    // --- rigid bodies ---
    BodyId createBody(Rigidbody* owner, const Vector3& position, const Quaternion& rotation);
    void destroyBody(BodyId body);
    void setBodyEnabled(BodyId body, bool enabled);
    // Teleports a dynamic body; sets a kinematic body's target for the next step (and its
    // place for queries at once).
    void setBodyPose(BodyId body, const Vector3& position, const Quaternion& rotation);
    // Pose of the body's transform as the simulation has it.
    Vector3 bodyPosition(BodyId body) const;
    Quaternion bodyRotation(BodyId body) const;
    // Pose at the previous step, or where a teleport since put it, for interpolation.
    Vector3 bodyPreviousPosition(BodyId body) const;
    Quaternion bodyPreviousRotation(BodyId body) const;

    void setMass(BodyId body, float mass);
    void setKinematic(BodyId body, bool kinematic);
    void setUseGravity(BodyId body, bool useGravity);
    void setDrag(BodyId body, float drag, float angularDrag);
    void setMaxAngularVelocity(BodyId body, float radiansPerSecond);
    void setCollisionDetection(BodyId body, CollisionDetectionMode mode);
    Vector3 velocity(BodyId body) const;
    Vector3 angularVelocity(BodyId body) const;
    void setVelocity(BodyId body, const Vector3& v);
    void setAngularVelocity(BodyId body, const Vector3& w);
    void addForce(BodyId body, const Vector3& force, ForceMode mode);
    void addTorque(BodyId body, const Vector3& torque, ForceMode mode);
    void movePosition(BodyId body, const Vector3& position);
    void moveRotation(BodyId body, const Quaternion& rotation);
    bool hasPendingMove(BodyId body) const;
    bool isSleeping(BodyId body) const;
    void wakeUp(BodyId body);
    // World centre of mass.
    Vector3 worldCenterOfMass(BodyId body) const;

    // --- joints ---
    JointId createJoint(Joint* owner, BodyId body, BodyId connected, const JointDesc& desc);
    void destroyJoint(JointId joint);
    // Joints broken in the last step, in creation order, with the break force they had.
    struct BrokenJoint {
        Joint* owner;
        float breakForce;
    };
    const std::vector<BrokenJoint>& brokenJoints() const { return _broken; }
    bool jointBroken(JointId joint) const;
    Vector3 jointForce(JointId joint) const;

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
    bool sweepBody(BodyId body, const Vector3& direction, float maxDistance, RaycastHit& hit,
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
