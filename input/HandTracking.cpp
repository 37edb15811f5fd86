#include "input/HandTracking.h"

#include "platform/headset/TrackedHand.h"

engine::Ref<HandTracking> HandTracking::_instance;

bool HandTracking::IsActive() const {
    if (!platform::TrackedHand::handTrackingEnabled()) return false;
    return platform::TrackedHand::of(platform::Side::Left).isTracked() ||
           platform::TrackedHand::of(platform::Side::Right).isTracked();
}
