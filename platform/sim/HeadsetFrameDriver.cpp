/*
 * Registers with the world for its own lifetime and advances the current simulated headset after
 * the fixed steps, using unscaled frame time.
 */
#include "platform/sim/HeadsetFrameDriver.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

HeadsetFrameDriver::HeadsetFrameDriver(engine::World& world) : _world(world) { _world.addFixedStepSystem(*this); }

HeadsetFrameDriver::~HeadsetFrameDriver() { _world.removeFixedStepSystem(*this); }

void HeadsetFrameDriver::afterFixedSteps() {
    SimulatedHeadset::current().update(_world.clock().unscaledDeltaTime());
}

}  // namespace platform
