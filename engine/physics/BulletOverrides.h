// Where the physics server replaces Bullet's own behaviour rather than using its callbacks,
// written against Bullet 3.24 (Debian 12's libbullet 3.24+dfsg). SweptWorld's
// integrateTransforms follows btDiscreteDynamicsWorld::integrateTransforms of that version,
// without its convex-only condition, and SweepStop stands for its
// btClosestNotMeConvexResultCallback; compare both with Bullet's when Bullet is upgraded.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's world, with continuous collision for compound bodies too: Bullet clamps only
// convex bodies, though its clamp sweeps a sphere at the centre of mass either way.
class SweptWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override;
};

}  // namespace engine
