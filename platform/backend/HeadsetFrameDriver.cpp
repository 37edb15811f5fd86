/*
 * Registers with the world for its own lifetime and passes the headset back end the clock's
 * unscaled delta from the after-fixed-steps hook.
 */
#include "platform/backend/HeadsetFrameDriver.h"

namespace platform {

HeadsetFrameDriver::HeadsetFrameDriver(engine::World& world, HeadsetBackend& headset) : _world(world), _headset(headset) {
    _world.addFixedStepSystem(*this);
}

HeadsetFrameDriver::~HeadsetFrameDriver() { _world.removeFixedStepSystem(*this); }

void HeadsetFrameDriver::afterFixedSteps() { _headset.update(_world.clock().unscaledDeltaTime()); }

}  // namespace platform
