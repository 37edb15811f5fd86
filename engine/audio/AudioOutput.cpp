/*
 * Turns elapsed time into whole sample frames and mixes them on the caller's thread. The clocked
 * base keeps the time still owed and passes each whole count to deliver(), where the null output
 * reuses one scratch buffer and the offline output appends to its recording.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace engine {

void ClockedAudioOutput::frame(Audio& audio, double unscaledDelta) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(unscaledDelta > 0)) return;
    _owed += unscaledDelta * Audio::kSampleRate;
    // Frame deltas arrive as floats: 0.01 s is 479.99998 frames and should be 480.
    const double whole = std::floor(_owed + 1e-3);
    // This may leave a tiny negative remainder, such as 479.99998 - 480, which the next delta
    // makes up, so rounding does not add up over time.
    _owed -= whole;
    if (whole >= 1) deliver(audio, static_cast<int>(whole));
}

void ClockedAudioOutput::mixInto(Audio& audio, float* out, int frames) {
    audio.mix(out, frames);
    _frames += frames;
}

void NullAudioOutput::deliver(Audio& audio, int frames) {
    constexpr int kChunk = 1024;
    if (_scratch.empty()) _scratch.resize(2 * kChunk);
    while (frames > 0) {
        // A long delta goes through the fixed buffer in pieces: 2500 frames are mixed as 1024,
        // 1024 and 452.
        const int n = std::min(frames, kChunk);
        mixInto(audio, _scratch.data(), n);
        frames -= n;
    }
}

void OfflineAudioOutput::reserve(double seconds) {
    _samples.reserve(_samples.size() + 2 * static_cast<std::size_t>(std::ceil(seconds * Audio::kSampleRate)) + 2);
}

void OfflineAudioOutput::render(Audio& audio, double seconds) {
    audio.sync();
    frame(audio, seconds);
}

void OfflineAudioOutput::deliver(Audio& audio, int frames) {
    const std::size_t at = _samples.size();
    _samples.resize(at + 2 * static_cast<std::size_t>(frames));
    // The pointer is taken after the resize, which may have moved the samples.
    mixInto(audio, _samples.data() + at, frames);
}

std::vector<float> OfflineAudioOutput::channel(int channel, std::size_t from, std::size_t count) const {
    const std::size_t frames = frameCount();
    if (from >= frames) return {};
    // Comparing with `frames - from` avoids computing from + count, which would overflow for the
    // default count.
    const std::size_t n = std::min(count, frames - from);
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = _samples[2 * (from + i) + static_cast<std::size_t>(channel)];
    return out;
}

}  // namespace engine
