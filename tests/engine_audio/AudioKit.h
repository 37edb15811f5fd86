// Small helpers of the audio tests: made clips, a world rendering into an offline output,
// and measures of what it rendered.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"

namespace audiokit {

inline std::shared_ptr<engine::AudioClip> sine(float hz, float seconds, float amplitude = 0.5f, int rate = 48000) {
    std::vector<float> data(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = amplitude * std::sin(2.f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / rate);
    return std::make_shared<engine::AudioClip>("sine", 1, rate, std::move(data));
}

inline std::shared_ptr<engine::AudioClip> constant(float value, float seconds, int rate = 48000) {
    return std::make_shared<engine::AudioClip>("dc", 1, rate,
                                               std::vector<float>(static_cast<std::size_t>(seconds * rate), value));
}

inline float rms(const std::vector<float>& x) {
    double sum = 0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return x.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(x.size())));
}

inline float peak(const std::vector<float>& x) {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

// Magnitude of one frequency in the signal (Goertzel).
inline double magnitude(const std::vector<float>& x, double hz, int rate = engine::Audio::kSampleRate) {
    const double w = 2 * std::numbers::pi * hz / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : x) {
        const double s = v + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2);
}

// The strongest frequency between lo and hi, in steps of `step` hertz.
inline double peakFrequency(const std::vector<float>& x, double lo, double hi, double step = 1) {
    double best = lo, bestMag = -1;
    for (double f = lo; f <= hi; f += step)
        if (const double m = magnitude(x, f); m > bestMag) {
            bestMag = m;
            best = f;
        }
    return best;
}

// A world whose audio renders offline, on the world's own clock.
struct OfflineWorld {
    engine::World world;
    engine::OfflineAudioOutput output;
    engine::Audio& audio = engine::Audio::of(world);
    OfflineWorld() { audio.setOutput(&output); }
    ~OfflineWorld() { audio.setOutput(nullptr); }
    // Steps the world `seconds` in frames of 1/100 s.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 100)); i < n; ++i) world.step(0.01f);
    }
};

}  // namespace audiokit
