// Where the world's mixed sound goes. The null output (the default, and what tests and
// headless runs use) and the offline output run on a virtual audio clock: once per world
// frame they mix as many sample frames as the frame's unscaled time holds, on the main
// thread, so play positions advance exactly with the world. The null output drops what it
// mixes, the offline one keeps it for tests to read. A device output (OpenAlOutput) mixes
// on its own thread instead and ignores the world's frames.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Audio;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Once per world frame, on the main thread, after the sources were synchronised.
    virtual void frame(Audio& audio, double unscaledDelta) = 0;
    // The world's audio is going away: stop pulling from it.
    virtual void detach() {}
};

// Mixes on the world's frames, in whole sample frames, carrying the fraction over.
class ClockedAudioOutput : public AudioOutput {
public:
    void frame(Audio& audio, double unscaledDelta) override;
    // Sample frames mixed so far.
    std::int64_t framesMixed() const { return _frames; }

protected:
    // Mixes `frames` stereo frames into `out` (interleaved left, right).
    void mixInto(Audio& audio, float* out, int frames);
    virtual void deliver(Audio& audio, int frames) = 0;

private:
    double _owed = 0;
    std::int64_t _frames = 0;
};

// Mixes and drops: sources still play, end and report their positions.
class NullAudioOutput final : public ClockedAudioOutput {
protected:
    void deliver(Audio& audio, int frames) override;

private:
    std::vector<float> _scratch;
};

// Mixes into a buffer that tests read: stereo, interleaved, at Audio::kSampleRate.
// `reserve` ahead keeps the frames it renders from allocating.
class OfflineAudioOutput final : public ClockedAudioOutput {
public:
    void reserve(double seconds);
    // Mixes `seconds` more at once, without a world frame (the virtual clock moves on).
    void render(Audio& audio, double seconds);
    const std::vector<float>& samples() const { return _samples; }
    std::size_t frameCount() const { return _samples.size() / 2; }
    // One channel (0 left, 1 right) of frames [from, from + count), clipped to what exists.
    std::vector<float> channel(int channel, std::size_t from = 0, std::size_t count = SIZE_MAX) const;
    void clear() { _samples.clear(); }

protected:
    void deliver(Audio& audio, int frames) override;

private:
    std::vector<float> _samples;
};

}  // namespace engine
