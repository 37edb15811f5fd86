// The headset's display: the refresh rates it offers, the current one, and the event
// that the player recentred the tracking pose.
#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace platform {

class HeadsetDisplay {
public:
    // Offered refresh rates in Hz, ascending.
    static const std::vector<float>& displayFrequenciesAvailable();
    static float displayFrequency();
    // Any positive rate up to the highest offered is taken; others are refused (false).
    static bool setDisplayFrequency(float hz);
    // Fired from the frame update after the player recentred.
    static engine::Event<>& recenteredPose();
};

}  // namespace platform
