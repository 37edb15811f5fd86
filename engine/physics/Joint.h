// Joints tie a body (the Rigidbody on the joint's object) to a connected body, or to its
// place in the world when there is none. FixedJoint holds the relative pose they had when
// the joint was made; SpringJoint pulls the two anchors together like a damped spring.
// A joint whose force or torque exceeds its break limit breaks after the step: the
// object's behaviours get onJointBreak(breakForce) and the joint component is destroyed.
// Changing a setting remakes the Bullet constraint from the bodies' poses at that moment.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics;
class Rigidbody;

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return _connected.get(); }
    void setConnectedBody(Rigidbody* body);
    // In the joint object's space.
    const Vector3& anchor() const { return _anchor; }
    void setAnchor(const Vector3& a);
    // In the connected body's space (world space without one); computed from the anchor
    // when the joint is made while autoConfigureConnectedAnchor is on (the default).
    const Vector3& connectedAnchor() const { return _connectedAnchor; }
    void setConnectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return _autoConnected; }
    void setAutoConfigureConnectedAnchor(bool on);
    // Infinite (the default) never breaks.
    float breakForce() const { return _breakForce; }
    void setBreakForce(float f);
    float breakTorque() const { return _breakTorque; }
    void setBreakTorque(float t);
    bool enableCollision() const { return _enableCollision; }
    void setEnableCollision(bool on);
    // The force the joint applied in the last step.
    Vector3 currentForce() const;

protected:
    Joint() = default;
    // Makes the slot again with the settings as they are now.
    void rebuild();
    virtual void describe(JointDesc& d) const = 0;

    void engineEnabled() override;
    void engineDisabled() override;
    void engineDestroyed() override;

private:
    friend class Physics;
    void dropSlot();

    Physics* _physics = nullptr;
    JointId _slot;
    Rigidbody* _body = nullptr;
    Ref<Rigidbody> _connected;
    Rigidbody* _slotConnected = nullptr;  // the connected body the slot was made with
    Vector3 _anchor{0.0f};
    Vector3 _connectedAnchor{0.0f};
    bool _autoConnected = true;
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();
    bool _enableCollision = false;
    bool _live = false;
};

class FixedJoint final : public Joint {
protected:
    void describe(JointDesc& d) const override { d.kind = JointKind::Fixed; }
};

class SpringJoint final : public Joint {
public:
    float spring() const { return _spring; }
    void setSpring(float k) {
        _spring = k;
        rebuild();
    }
    float damper() const { return _damper; }
    void setDamper(float c) {
        _damper = c;
        rebuild();
    }

protected:
    void describe(JointDesc& d) const override {
        d.kind = JointKind::Spring;
        d.spring = _spring;
        d.damper = _damper;
    }

private:
    float _spring = 10.0f;
    float _damper = 0.2f;
};

}  // namespace engine
