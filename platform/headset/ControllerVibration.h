// Controller vibration: a raw frequency and amplitude per controller, and haptics clips
// played on a hand's haptics channel. The back end's record notes every call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headset/HeadsetTypes.h"

namespace platform {

class ControllerVibration {
public:
    // Frequency and amplitude 0 to 1; (0, 0) stops. Applies to every controller in the mask.
    static void setControllerVibration(float frequency, float amplitude, std::uint32_t controllerMask);
};

// Vibration strengths 0 to 255 at the channel's sample rate.
struct HapticsClip {
    static constexpr int SampleRateHz = 320;
    std::vector<std::uint8_t> samples;
    // From an audio clip's first channel (values -1 to 1) at its sample rate: the
    // magnitude, resampled to the channel's rate.
    static HapticsClip fromAudioChannel(const std::vector<float>& channel, int audioSampleRateHz);
    float durationSeconds() const { return static_cast<float>(samples.size()) / SampleRateHz; }
};

class HapticsChannel {
public:
    // Replaces whatever the hand's channel is playing with `clip`.
    static void preempt(Side side, const HapticsClip& clip);
};

}  // namespace platform
