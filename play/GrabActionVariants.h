// The four ways a grabbed object follows the hand. Fixed joint: held rigidly by a joint
// that breaks under too much force, thrown on release with the hand's motion when it moved
// or turned fast enough (readings of 15 m/s or more count as tracking faults). Spring
// joint: pulled by a spring, always given the hand's motion on release. Force: no joint,
// velocities pull it after the hand each physics step; it lets go when the hand gets
// too far. Static: held by an unbreakable joint and never thrown. The joints are removed,
// and the throw applied, in the physics step after the release.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "play/GrabAction.h"

namespace engine {
class FixedJoint;
class Joint;
class Rigidbody;
class SpringJoint;
class Transform;
}  // namespace engine

class GrabActionFixedJoint : public GrabAction {
public:
    static constexpr float MinVelocityForReleaseVelocity = 0.4f;    // m/s
    static constexpr float MinVelocityForReleaseVelocityHT = 0.55f;  // m/s
    static constexpr float MinAngVelocityForReleaseVelocity = 85.0f;  // degrees per second
    static constexpr float MaxVelocity = 7.0f;
    static constexpr float IgnoreVelocity = 15.0f;
    static constexpr float MinThrowTrackingConfidence = 0.75f;
    static constexpr float MinHighConfDurationForThrow = 0.5f;  // unscaled seconds

    // Scene settings.
    engine::Ref<engine::Rigidbody> _rigidBody;
    float velocityFactor = 2750.0f;
    float rotationFactor = 100.0f;
    float _breakForce = 3000.0f;

    engine::FixedJoint* joint() const;

protected:
    void DoGrab(const Tessorin::InteractionData& data) override;
    void DoRelease(const Tessorin::InteractionData& data) override;
    void onPhysicsStep() override;
    void onJointBreak(float breakForce) override;

private:
    void Throw();

    engine::Ref<engine::Joint> _joint;
    engine::Ref<engine::Rigidbody> _controllerRigidbody;
    bool _releasedLastFrame = false;
    float _badTrackingTimeStamp = -1000.0f;
};

class GrabActionForce : public GrabAction {
public:
    // Scene settings.
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::Transform> _interactionPoint;  // the object's point that follows the hand
    float _releaseDistance = 0.1f;
    float velocityFactor = 30000.0f;  // divided by the body's mass at creation
    float rotationFactor = 80.0f;

protected:
    void DoGrab(const Tessorin::InteractionData& data) override;
    void DoRelease(const Tessorin::InteractionData&) override {}
    void onCreated() override;
    void onPhysicsStep() override;

private:
    engine::Vector3 _posDelta{0.0f};
    engine::Quaternion _rotationDelta{1, 0, 0, 0};
    float _angle = 0.0f;
    engine::Vector3 _axis{0.0f};
};

class GrabActionSpringJoint : public GrabAction {
public:
    // Scene settings.
    engine::Ref<engine::Rigidbody> _rigidBody;
    float velocityFactor = 1.0f;
    float rotationFactor = 1.0f;

protected:
    void DoGrab(const Tessorin::InteractionData& data) override;
    void DoRelease(const Tessorin::InteractionData&) override { _released = true; }
    void onPhysicsStep() override;

private:
    engine::Ref<engine::Joint> _joint;
    engine::Ref<engine::Rigidbody> _controllerRigidbody;
    bool _released = false;
};

class GrabActionStatic : public GrabAction {
protected:
    void DoGrab(const Tessorin::InteractionData& data) override;
    void DoRelease(const Tessorin::InteractionData& data) override;
    void onPhysicsStep() override;

private:
    engine::Ref<engine::Joint> _joint;
    engine::Ref<engine::Transform> _interactionPoint;  // the holding hand's body
    bool _releasedLastFrame = false;
};
