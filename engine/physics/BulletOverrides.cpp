/*
 * Replaces Bullet's transform integration so that fast bodies stop at the first solid thing in
 * their path. For each active dynamic body, integrateTransforms predicts the end pose, sweeps a
 * sphere along that path if the move is long enough, and shortens the move to the hit. SweepStop
 * decides which objects and which hits count for that sweep.
 */
#include "engine/physics/BulletOverrides.h"

namespace engine {

namespace {

// What a body's continuous-collision sweep may stop at: solid things it would collide
// with, not itself.
struct SweepStop : btCollisionWorld::ClosestConvexResultCallback {
    btCollisionObject* me;
    btOverlappingPairCache* pairs;
    btDispatcher* dispatcher;
    btScalar allowedPenetration = 0;
    SweepStop(btCollisionObject* body, const btVector3& from, const btVector3& to, btOverlappingPairCache* cache,
              btDispatcher* d)
        : ClosestConvexResultCallback(from, to), me(body), pairs(cache), dispatcher(d) {}

    // Asks the same questions a real contact would: is there a response on the other object, does
    // the dispatcher allow one between the two, and does the pair cache's filter let them meet.
    // Stopping for a pair that fails any of these would halt the body at something it should pass
    // through.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other == me || !other->hasContactResponse()) return false;
        if (!dispatcher->needsResponse(me, other)) return false;
        return pairs->getOverlapFilterCallback()->needBroadphaseCollision(proxy, me->getBroadphaseHandle());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitCollisionObject == me || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        // Moving away from the surface (or barely into it) is no reason to stop.
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const btVector3 motion = m_convexToWorld - m_convexFromWorld;
        // With normal (0,1,0) and motion (0,-2,0) the product is -2, so with no allowed
        // penetration the hit counts. Sliding by (3,0,0) gives 0 and is ignored. Returning 1 here
        // leaves the closest hit fraction as it was.
        if (n.dot(motion) >= -allowedPenetration) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

}  // namespace

void SweptWorld::integrateTransforms(btScalar timeStep) {
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setHitFraction(1);
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        body->predictIntegratedTransform(timeStep, predicted);
        const btScalar motion2 = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
        const btScalar threshold2 = body->getCcdSquareMotionThreshold();
        // Both sides are squared lengths: a threshold of 0.5 is 0.25 here, so a move of 0.6 (0.36)
        // is swept. A threshold of zero turns the sweep off.
        if (getDispatchInfo().m_useContinuous && threshold2 > 0 && threshold2 < motion2) {
            SweepStop stop(body, body->getWorldTransform().getOrigin(), predicted.getOrigin(),
                           getBroadphase()->getOverlappingPairCache(), getDispatcher());
            stop.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration;
            stop.m_collisionFilterGroup = body->getBroadphaseProxy()->m_collisionFilterGroup;
            stop.m_collisionFilterMask = body->getBroadphaseProxy()->m_collisionFilterMask;
            btSphereShape sphere(body->getCcdSweptSphereRadius());
            btTransform to = predicted;
            to.setBasis(body->getWorldTransform().getBasis());
            convexSweepTest(&sphere, body->getWorldTransform(), to, stop);
            if (stop.hasHit() && stop.m_closestHitFraction < 1) {
                body->setHitFraction(stop.m_closestHitFraction);
                // A hit at fraction 0.25 of a 0.02 s step predicts again over 0.005 s; the rest of
                // the move is dropped. This reads the hit fraction, so it must run before the
                // reset to 0.
                body->predictIntegratedTransform(timeStep * body->getHitFraction(), predicted);
                body->setHitFraction(0);
            }
        }
        body->proceedToTransform(predicted);
    }
}

}  // namespace engine
