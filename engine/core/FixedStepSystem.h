// A system that runs inside the world's fixed steps (physics): `fixedStep` is called in
// each fixed step after the behaviours' physics-step callbacks; it simulates and then
// sends its own contact callbacks. `afterFixedSteps` runs once per frame after the last
// fixed step (also when there was none), before the frame callbacks - for interpolation.
// `beforeEndOfFrame` runs once per frame after the after-frame callbacks and before the
// end-of-frame waits resume: graphics draws the frame there, so those waits see it drawn.
// The world owns only the systems given to World::adoptFixedStepSystem; any other
// removes itself before it dies.
#pragma once

namespace engine {

class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void fixedStep(float dt) = 0;
    virtual void afterFixedSteps() {}
    virtual void beforeEndOfFrame() {}
};

}  // namespace engine
