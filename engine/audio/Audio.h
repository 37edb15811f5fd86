// The sound of one world: made on first use (Audio::of) and owned by the world, like its
// physics and graphics. It owns the world's mixer graph, the voices of its live audio
// sources and the channels of its samplers, and mixes them, stereo at kSampleRate, into
// whatever output pulls: the null output by default, the offline output in tests, a
// device output (OpenAL) in the game, which pulls from its own thread. Game code touches
// sources and samplers on the main thread only; each such call takes the mixing lock
// briefly. Once per frame (before the end-of-frame waits) the main thread copies the
// mixer's parameters, the spatial sources' places and the listener for the mixer, then
// lets a clocked output mix the frame's time. Mixing reuses its buffers: a steady frame
// allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/FixedStepSystem.h"
#include "engine/math/Types.h"

namespace engine {

class World;
class AudioClip;
class AudioSource;
class AudioListener;
class Sampler;

namespace detail {
class Synth;
}

class Audio final : public FixedStepSystem {
public:
    static constexpr int kSampleRate = 48000;
    // Frames mixed at a time; a pull of more is mixed in several blocks.
    static constexpr int kBlockFrames = 480;
    // Samplers a world can hold at once, one synthesizer channel each.
    static constexpr int kMaxSamplers = 8;

    // The world's audio, made (and handed to the world) on first use.
    static Audio& of(World& world);

    explicit Audio(World& world);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    World& world() const { return _world; }
    AudioMixer& mixer() { return _mixer; }

    // Where the sound goes; not owned. Null puts the null output back.
    void setOutput(AudioOutput* output);
    AudioOutput& output() const { return *_output; }
    NullAudioOutput& nullOutput() { return _null; }

    // Mixes `frames` stereo frames (interleaved left, right) into `out`: the outputs call
    // this, on the main thread or on a device's thread.
    void mix(float* out, int frames);
    // Copies the mixer's parameters, the spatial sources' positions and the listener for
    // the mixer. The world does this every frame; tests rendering offline between frames
    // call it after changing a parameter.
    void sync();
    // Sample frames mixed since the world began: the audio clock.
    std::int64_t framesMixed() const;

    // The sound font the samplers play: the deployment setting "soundFont", else the
    // General MIDI font Debian installs.
    static std::string soundFontPath();
    // Loads the sound font now instead of at the first note (the game does this at start).
    void prepareSamplers();

    void fixedStep(float) override {}
    void beforeEndOfFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    friend class Sampler;

    struct Voice {
        const AudioClip* clip = nullptr;
        double at = 0;  // play position in the clip's frames
        float volume = 1, pitch = 1;
        float minDistance = 1, maxDistance = 500;
        Vector3 position{0, 0, 0};
        int group = 0;
        bool inUse = false, playing = false, paused = false, loop = false, spatial = false;
    };
    struct Note {
        int key = 0;
        std::int64_t startFrame = 0;
    };
    struct SamplerChannel {
        static constexpr int kMaxNotes = 64;
        bool inUse = false, programSet = false;
        int bank = 0, program = 0, group = 0;
        std::int64_t noteFrames = 0;
        std::array<Note, kMaxNotes> notes{};
        int noteCount = 0;
    };
    struct GroupState {
        int parent = -1;
        float gain = 1, cutoff = 0, appliedCutoff = -1;
        float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        float z[2][2] = {{0, 0}, {0, 0}};
        std::vector<float> buffer;
    };

    // --- for the components, each under the lock they take ---
    std::unique_lock<std::mutex> lock() const { return std::unique_lock<std::mutex>(_mutex); }
    int acquireVoice();
    void releaseVoice(int voice);
    Voice& voice(int index) { return _voices[static_cast<std::size_t>(index)]; }
    void sourceLive(AudioSource& s);
    void sourceGone(AudioSource& s);
    void listenerLive(AudioListener& l) { _listener = &l; }
    void listenerGone(AudioListener& l) {
        if (_listener == &l) _listener = nullptr;
    }
    int acquireSamplerChannel();
    void releaseSamplerChannel(int channel);
    SamplerChannel& samplerChannel(int channel) { return _samplers[static_cast<std::size_t>(channel)]; }
    // Starts a note; false when the synthesizer has no sound font. Needs the lock.
    bool noteOn(int channel, int key, float velocity);
    int groupIndex(const AudioMixerGroup* group) const;
    bool ensureSynth();

    void mixBlock(float* out, int frames);
    void mixVoice(Voice& v, int frames);
    void mixSamplers(int frames);
    void endDueNotes(SamplerChannel& c, int channel, int frames);
    static void lowpass(GroupState& g, int frames);

    World& _world;
    AudioMixer _mixer;
    NullAudioOutput _null;
    AudioOutput* _output = &_null;

    mutable std::mutex _mutex;
    std::int64_t _framesMixed = 0;
    std::vector<Voice> _voices;
    std::vector<AudioSource*> _liveSources;
    AudioListener* _listener = nullptr;
    Vector3 _listenerPosition{0, 0, 0};
    Vector3 _listenerRight{1, 0, 0};
    std::vector<GroupState> _groups;
    std::array<SamplerChannel, kMaxSamplers> _samplers{};
    std::unique_ptr<detail::Synth> _synth;
    bool _synthTried = false;
    std::vector<float> _synthBuffers;  // left, right per sampler channel, kBlockFrames each
};

}  // namespace engine
