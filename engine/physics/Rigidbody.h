// A body the simulation moves (dynamic) or that follows its transform and pushes others
// (kinematic). Its colliders are those on its object and children without a nearer body.
// Dynamic bodies write their pose to the transform after each step (or an interpolated
// pose each frame); moving the transform of a dynamic body teleports it. Angular values
// are in radians per second. Price: one Bullet rigid body with a compound shape.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics;

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void setMass(float mass);  // refused (and logged) unless above 0
    bool useGravity() const { return _useGravity; }
    void setUseGravity(bool on);
    bool isKinematic() const { return _kinematic; }
    void setKinematic(bool kinematic);
    // Linear and angular drag: velocity shrinks by 1 / (1 + drag × dt) each step.
    float drag() const { return _drag; }
    void setDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float drag);
    // The cap on angular speed (rad/s), 7 unless set.
    float maxAngularVelocity() const { return _maxAngular; }
    void setMaxAngularVelocity(float w);
    CollisionDetectionMode collisionDetectionMode() const { return _ccd; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void setInterpolation(RigidbodyInterpolation mode) { _interpolation = mode; }

    // Velocities of a kinematic body read zero and cannot be set.
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& w);

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Where the simulation has the body (the transform may show an interpolated pose).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body (not the transform; the next sync moves the transform's pose in).
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    // Moves the body in the next step: a kinematic body sweeps there and pushes what it
    // meets; a dynamic one is placed there.
    void movePosition(const Vector3& p);
    void moveRotation(const Quaternion& q);

    Vector3 worldCenterOfMass() const;
    bool isSleeping() const;
    void wakeUp();

    // Sweeps the body's colliders along `direction`; the first thing hit, not the body
    // itself.
    bool sweepTest(const Vector3& direction, RaycastHit& hit, float maxDistance,
                   QueryTriggers triggers = QueryTriggers::Collide);

protected:
    void engineEnabled() override;
    void engineDisabled() override;
    void engineDestroyed() override;

private:
    friend class Physics;
    friend class Joint;
    void apply();

    Physics* _physics = nullptr;
    BodyId _slot;
    bool _live = false;
    float _mass = 1.0f;
    bool _useGravity = true;
    bool _kinematic = false;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxAngular = 7.0f;
    CollisionDetectionMode _ccd = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};
    std::uint64_t _stamp = 0;
    bool _moved = false;  // a movePosition or moveRotation waits for the step
};

}  // namespace engine
