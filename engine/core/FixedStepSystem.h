// A system that runs inside the world's fixed steps (physics): `fixedStep` is called in
// each fixed step after the behaviours' physics-step callbacks; it simulates and then
// sends its own contact callbacks. `afterFixedSteps` runs once per frame after the last
// fixed step (also when there was none), before the frame callbacks - for interpolation.
// The world owns only the systems given to World::adoptFixedStepSystem; any other
// removes itself before it dies.
#pragma once

namespace engine {

class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void fixedStep(float dt) = 0;
    virtual void afterFixedSteps() {}
};

}  // namespace engine
