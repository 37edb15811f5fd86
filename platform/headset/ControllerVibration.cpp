/*
 * Notes vibration requests in the installed back end's record, stamped with its current frame, and
 * turns audio samples into haptics clips.
 */
#include "platform/headset/ControllerVibration.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

void ControllerVibration::setControllerVibration(float frequency, float amplitude, std::uint32_t mask) {
    HeadsetBackend& headset = installed<HeadsetBackend>();
    for (Side side : {Side::Left, Side::Right}) {
        const std::uint32_t bit = side == Side::Left ? ControllerMask::Left : ControllerMask::Right;
        // Each side included gets its own entry; a stop (0, 0) is recorded like any other call.
        if (!(mask & ControllerMask::Active) && !(mask & bit)) continue;
        headset.record().vibrations.push_back({headset.frame(), side, frequency, amplitude});
    }
}

HapticsClip HapticsClip::fromAudioChannel(const std::vector<float>& channel, int audioSampleRateHz) {
    HapticsClip clip;
    if (channel.empty() || audioSampleRateHz <= 0) return clip;
    // At 48000 Hz the step is 150, so 48000 samples become 320, one second of clip. Rates below
    // 320 give a step under 1 and repeat samples.
    const double step = static_cast<double>(audioSampleRateHz) / SampleRateHz;
    for (double at = 0.0; at < static_cast<double>(channel.size()); at += step) {
        // Picks one sample without averaging; a value of -0.5 becomes 0.5 and is stored as 128.
        const float v = std::min(1.0f, std::fabs(channel[static_cast<std::size_t>(at)]));
        clip.samples.push_back(static_cast<std::uint8_t>(std::lround(v * 255.0f)));
    }
    return clip;
}

void HapticsChannel::preempt(Side side, const HapticsClip& clip) {
    HeadsetBackend& headset = installed<HeadsetBackend>();
    headset.record().hapticClips.push_back({headset.frame(), side, clip.samples.size()});
}

}  // namespace platform
