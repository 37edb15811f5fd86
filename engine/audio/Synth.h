// The world's one FluidSynth synthesizer behind its samplers: one MIDI channel per sampler,
// each channel rendered into a stereo pair of its own so a sampler can feed its own mixer
// group. Reverb and chorus are off; the mixer does the rest. Engine internal.
#pragma once

#include <string>

namespace engine::detail {

class Synth {
public:
    // Null, logged, when the sound font does not load.
    static Synth* create(const std::string& soundFontPath, int sampleRate, int channels);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    void program(int channel, int bank, int program);
    void noteOn(int channel, int key, int velocity);
    void noteOff(int channel, int key);
    void allNotesOff(int channel);
    // Adds `frames` of every channel into out[2c] (left) and out[2c + 1] (right).
    void render(int frames, float** out);

private:
    Synth() = default;
    struct Impl;
    Impl* _impl = nullptr;
    int _channels = 0;
};

}  // namespace engine::detail
