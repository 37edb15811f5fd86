#include "platform/headset/HeadsetDisplay.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

const std::vector<float>& HeadsetDisplay::displayFrequenciesAvailable() {
    return SimulatedHeadset::current().state().displayFrequencies;
}

float HeadsetDisplay::displayFrequency() { return SimulatedHeadset::current().state().displayFrequency; }

bool HeadsetDisplay::setDisplayFrequency(float hz) {
    SimulatedHeadset& sim = SimulatedHeadset::current();
    sim.record().displayFrequencyRequests.push_back(hz);
    const std::vector<float>& offered = sim.state().displayFrequencies;
    if (!(hz > 0.0f) || offered.empty() || hz > offered.back()) return false;
    sim.state().displayFrequency = hz;
    return true;
}

engine::Event<>& HeadsetDisplay::recenteredPose() { return SimulatedHeadset::current().events().recenteredPose; }

}  // namespace platform
