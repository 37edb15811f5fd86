// The game's speaker: the default OpenAL Soft device, fed from the world's mixer on a
// thread of its own that keeps a few 10 ms buffers queued (about 60 ms ahead). The main
// thread never waits for the device; the mixing thread takes the world's mixing lock once
// per buffer. Opening fails softly: without a device, open() logs one line and gives null,
// and the world keeps its null output.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "engine/audio/AudioOutput.h"

namespace engine {

class OpenAlOutput final : public AudioOutput {
public:
    // Opens the default device and starts mixing `audio` into it, installing itself as the
    // world's output; null, logged, when no device opens.
    static std::unique_ptr<OpenAlOutput> open(Audio& audio);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void frame(Audio&, double) override {}
    // Stops the mixing thread and lets go of the world's audio; the device stays open
    // until destruction.
    void detach() override;

private:
    struct Device;
    OpenAlOutput(Audio& audio, std::unique_ptr<Device> device);
    void run();

    Audio* _audio;
    std::unique_ptr<Device> _device;
    std::atomic<bool> _running{true};
    std::thread _thread;
};

}  // namespace engine
