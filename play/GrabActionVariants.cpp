/*
 * Four ways for a held body to follow the hand: a breakable fixed joint, velocities steered
 * towards the hand, a spring joint, and a fixed joint that never throws. The joint variants tie
 * the object to the hand's rigid body in DoGrab and finish a release in the following physics
 * step, where the joint comes off and the fixed and spring variants pass on the hand's motion. The
 * force variant has no joint and sets the body's velocities in each physics step while it is held.
 */
#include "play/GrabActionVariants.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/MotionValues.h"

namespace {

// Disabled first, so the joint holds nothing in the rest of this frame's steps.
void RemoveJoint(engine::Ref<engine::Joint>& joint) {
    if (engine::Joint* j = joint.get()) {
        j->setEnabled(false);
        j->destroy();
    }
    joint = nullptr;
}

// A joint still tied to its body holds until the next physics step, which takes it off; a
// loose one goes at once.
void ReleaseJoint(engine::Ref<engine::Joint>& joint, bool& releasedLastFrame) {
    engine::Joint* j = joint.get();
    // The flag is what tells the owner's next physics step to finish the release.
    releasedLastFrame = j && j->connectedBody();
    if (!releasedLastFrame) RemoveJoint(joint);
}

// A joint on `object` tying it to `hand`, anchored where the hand body is.
template <class J>
J& AddJoint(engine::SceneObject& object, engine::Rigidbody& hand) {
    J& joint = object.addComponent<J>();
    // The anchor is in the object's own space: for an unrotated, unscaled object at x = 1 and a
    // hand at x = 1.1 it lies at x = 0.1.
    joint.setAnchor(object.transform().inverseTransformPoint(hand.transform().position()));
    joint.setConnectedBody(&hand);
    return joint;
}

const Tessorin::MotionValues* MotionOf(const Tessorin::InteractionData* data) {
    const Tessorin::Controller* c = data ? data->controller.get() : nullptr;
    return c ? c->motion.get() : nullptr;
}

}  // namespace

// Fixed joint.

engine::FixedJoint* GrabActionFixedJoint::joint() const { return dynamic_cast<engine::FixedJoint*>(_joint.get()); }

void GrabActionFixedJoint::DoGrab(const Tessorin::InteractionData& data) {
    // A hand-over grabs again without DoRelease, so the first hand's joint may still be here; left
    // in place, it would tie the object to both hands.
    RemoveJoint(_joint);
    // Cancels a release that no physics step has finished yet, and the throw with it.
    _releasedLastFrame = false;
    _controllerRigidbody = data.interactingRigidBody;
    engine::Rigidbody* hand = _controllerRigidbody.get();
    if (!hand) return;
    engine::FixedJoint& j = AddJoint<engine::FixedJoint>(object(), *hand);
    j.setBreakForce(_breakForce);
    _joint = &j;
}

void GrabActionFixedJoint::DoRelease(const Tessorin::InteractionData&) {
    ReleaseJoint(_joint, _releasedLastFrame);
}

void GrabActionFixedJoint::onJointBreak(float) {
    // Cleared before ForceRelease, so ReleaseJoint finds no joint and leaves the flag false: an
    // object torn from the hand is let go without a throw.
    _joint = nullptr;  // the engine removes it
    if (IsGrabbed()) ForceRelease(true);
}

void GrabActionFixedJoint::onPhysicsStep() {
    if (IsGrabbed()) {
        const Tessorin::InteractionData* data = LastInteractionData();
        const HandTracking* ht = HandTracking::I();
        // While held, this keeps the time of the last poorly tracked step, which Throw needs to
        // judge whether the hand's velocity can be used.
        if (data && HandTrackingActive() && ht->GetTrackingConfidence(data->hand) < MinThrowTrackingConfidence)
            _badTrackingTimeStamp = world().clock().unscaledTime();
        return;
    }
    if (!_releasedLastFrame) return;
    // The joint goes before the throw, so it cannot pull against the velocities set there.
    RemoveJoint(_joint);
    if (LastInteractionData()) Throw();
    _releasedLastFrame = false;
}

void GrabActionFixedJoint::Throw() {
    const Tessorin::MotionValues* motion = MotionOf(LastInteractionData());
    engine::Rigidbody* body = _rigidBody.get();
    if (!motion || !body) return;
    engine::Vector3 v = motion->velocity();
    const engine::Vector3 w = motion->angularVelocity();
    const float speed = engine::magnitude(v);
    float threshold = MinVelocityForReleaseVelocity;
    bool turned = false;
    if (HandTrackingActive()) {
        // Poor tracking shortly before the release makes the measured velocity unreliable, so the
        // body gets no throw velocity at all.
        if (world().clock().unscaledTime() - _badTrackingTimeStamp <= MinHighConfDurationForThrow) return;
        threshold = MinVelocityForReleaseVelocityHT;
    } else {
        // With controllers a quick turn of the wrist is enough to throw, even below the speed
        // threshold; with hand tracking only speed counts.
        turned = engine::magnitude(w) >= MinAngVelocityForReleaseVelocity;
    }
    // Written as negated comparisons so that a NaN speed also returns here; speeds at or above
    // IgnoreVelocity are discarded, not capped.
    if (!(speed >= threshold || turned) || !(speed < IgnoreVelocity)) return;
    // Capping keeps the direction: a hand at twice MaxVelocity has its velocity halved. The
    // angular velocity is not capped.
    if (speed > MaxVelocity) v *= MaxVelocity / speed;
    body->setVelocity(v * velocityFactor);
    body->setAngularVelocity(w * rotationFactor);
}

// Force.

void GrabActionForce::onCreated() {
    GrabAction::onCreated();
    // Scaled once at creation, so a body of mass 2 follows at half the speed; a later change of
    // mass has no effect here.
    if (engine::Rigidbody* body = _rigidBody.get()) velocityFactor /= body->mass();
}

void GrabActionForce::DoGrab(const Tessorin::InteractionData& data) {
    engine::Rigidbody* hand = data.interactingRigidBody.get();
    engine::Transform* point = _interactionPoint.get();
    // Starting the point at the hand's pose makes the first offset zero, so the object keeps its
    // place relative to the hand instead of jumping to it.
    if (hand && point) point->setPositionAndRotation(hand->transform().position(), hand->transform().rotation());
}

void GrabActionForce::onPhysicsStep() {
    const Tessorin::InteractionData* data = LastInteractionData();
    if (!IsGrabbed() || !data) return;
    engine::Rigidbody* hand = data->interactingRigidBody.get();
    engine::Rigidbody* body = _rigidBody.get();
    engine::Transform* point = _interactionPoint.get();
    if (!hand || !body || !point) return;
    const float dt = world().clock().fixedDeltaTime();
    const engine::Transform& handPose = hand->transform();
    _posDelta = handPose.position() - point->position();
    // The velocity is set anew from the remaining gap in each step, replacing what collisions or
    // gravity added, and it shrinks as the point nears the hand.
    body->setVelocity(_posDelta * velocityFactor * dt);
    _rotationDelta = handPose.rotation() * engine::inverse(point->rotation());
    engine::toAngleAxis(_rotationDelta, _angle, _axis);
    // Takes the shorter way round: 270 degrees becomes -90.
    if (_angle > 180.0f) _angle -= 360.0f;
    body->setAngularVelocity(_axis * (_angle * dt) * rotationFactor);
    // Too far from the hand (stuck behind something): let go, as a broken joint does.
    if (engine::distance(handPose.position(), point->position()) > _releaseDistance) ForceRelease(true);
}

// Spring joint.

void GrabActionSpringJoint::DoGrab(const Tessorin::InteractionData& data) {
    _controllerRigidbody = data.interactingRigidBody;
    RemoveJoint(_joint);
    // Drops a release still waiting for its physics step, so the old hand's motion is not applied
    // to the newly held object.
    _released = false;
    if (engine::Rigidbody* hand = _controllerRigidbody.get()) _joint = &AddJoint<engine::SpringJoint>(object(), *hand);
}

void GrabActionSpringJoint::onPhysicsStep() {
    if (IsGrabbed() || !_released) return;
    // The joint comes off even when no motion or body is available; only the velocities are then
    // left out.
    RemoveJoint(_joint);
    const Tessorin::MotionValues* motion = MotionOf(LastInteractionData());
    if (engine::Rigidbody* body = _rigidBody.get(); body && motion) {
        // No thresholds or cap apply here: even a slow hand passes its scaled motion on to the
        // body.
        body->setVelocity(motion->velocity() * velocityFactor);
        body->setAngularVelocity(motion->angularVelocity() * rotationFactor);
    }
    _released = false;
}

// Static.

void GrabActionStatic::DoGrab(const Tessorin::InteractionData& data) {
    RemoveJoint(_joint);
    // Clears a pending removal, which belonged to the joint just taken off.
    _releasedLastFrame = false;
    engine::Rigidbody* hand = data.interactingRigidBody.get();
    if (!hand) return;
    _interactionPoint = &hand->transform();
    _joint = &AddJoint<engine::FixedJoint>(object(), *hand);
}

void GrabActionStatic::DoRelease(const Tessorin::InteractionData&) {
    ReleaseJoint(_joint, _releasedLastFrame);
}

void GrabActionStatic::onPhysicsStep() {
    if (IsGrabbed() || !_releasedLastFrame) return;
    // Only the joint is removed; no hand velocity is applied to the body.
    RemoveJoint(_joint);
    _releasedLastFrame = false;
}
