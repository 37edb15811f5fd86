/*
 * Reads and changes the refresh rate held in the installed back end's state, and hands out its
 * recentre event.
 */
#include "platform/headset/HeadsetDisplay.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

const std::vector<float>& HeadsetDisplay::displayFrequenciesAvailable() {
    return installed<HeadsetBackend>().state().displayFrequencies;
}

float HeadsetDisplay::displayFrequency() { return installed<HeadsetBackend>().state().displayFrequency; }

bool HeadsetDisplay::setDisplayFrequency(float hz) {
    HeadsetBackend& headset = installed<HeadsetBackend>();
    headset.record().displayFrequencyRequests.push_back(hz);
    const std::vector<float>& offered = headset.state().displayFrequencies;
    // Written as a negation so that NaN is refused too. With 72, 90 and 120 offered, 100 is taken
    // as it is and 144 refused, though both requests are already recorded.
    if (!(hz > 0.0f) || offered.empty() || hz > offered.back()) return false;
    headset.state().displayFrequency = hz;
    return true;
}

engine::Event<>& HeadsetDisplay::recenteredPose() { return installed<HeadsetBackend>().events().recenteredPose; }

}  // namespace platform
