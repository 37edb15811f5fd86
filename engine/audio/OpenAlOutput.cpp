/*
 * Plays the world's mix on the default OpenAL device from a thread of its own. open() builds the
 * device, context, source and buffers, and registers the output with Audio; the thread then keeps
 * a ring of buffers queued, refilling each one as it finishes. Shutting down must stop the thread
 * before the Audio pointer is cleared and the device destroyed, because the thread uses both.
 */
#include "engine/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// 480 frames last 10 ms at the rate of 480 frames per 0.01 s, so six buffers queue about 60 ms of
// sound. Fewer would shorten the delay but leave less room for stalls.
constexpr int kBufferFrames = 480;
constexpr int kBuffers = 6;
}  // namespace

struct OpenAlOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    std::array<ALuint, kBuffers> buffers{};

    // Also cleans up after a partly failed open(), hence the tests. The source goes before the
    // buffers, as OpenAL refuses to delete buffers still attached to a source, and the context is
    // released from current before it is destroyed, ahead of its device.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(context);
            if (source) alDeleteSources(1, &source);
            if (buffers[0]) alDeleteBuffers(kBuffers, buffers.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::open(Audio& audio) {
    auto d = std::make_unique<Device>();
    d->device = alcOpenDevice(nullptr);
    if (d->device) d->context = alcCreateContext(d->device, nullptr);
    // Either failure returns null, and `d` frees whatever was created so far.
    if (!d->context || !alcMakeContextCurrent(d->context)) {
        log::warning("[OpenAlOutput] No sound device; the game stays silent");
        return nullptr;
    }
    alGenSources(1, &d->source);
    alGenBuffers(kBuffers, d->buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        log::warning("[OpenAlOutput] The sound device gives no source; the game stays silent");
        return nullptr;
    }
    log::info(std::string("[OpenAlOutput] Playing through ") +
              (alcGetString(d->device, ALC_DEVICE_SPECIFIER) ? alcGetString(d->device, ALC_DEVICE_SPECIFIER) : "?"));
    std::unique_ptr<OpenAlOutput> out(new OpenAlOutput(audio, std::move(d)));
    audio.setOutput(out.get());
    return out;
}

OpenAlOutput::OpenAlOutput(Audio& audio, std::unique_ptr<Device> device) : _audio(&audio), _device(std::move(device)) {
    // Started in the body, once _audio and _device are set, because run() uses both immediately.
    _thread = std::thread([this] { run(); });
}

OpenAlOutput::~OpenAlOutput() {
    // Unregisters only if this is still the current output, and does so before detach() clears
    // _audio.
    if (_audio && &_audio->output() == this) _audio->setOutput(nullptr);
    detach();
}

void OpenAlOutput::detach() {
    _running = false;
    // The join comes before clearing _audio, which the thread may still be mixing from. The
    // joinable() test lets detach() run twice, as when the destructor follows an earlier call.
    if (_thread.joinable()) _thread.join();
    _audio = nullptr;
}

void OpenAlOutput::run() {
    std::vector<float> mixed(2 * kBufferFrames);
    std::vector<std::int16_t> pcm(2 * kBufferFrames);
    // Mixes one buffer, converts it to 16 bits and queues it. Clamping first keeps loud sums from
    // overflowing: 1.5 becomes 32767, and -1 becomes -32767.
    auto fill = [&](ALuint buffer) {
        _audio->mix(mixed.data(), kBufferFrames);
        for (std::size_t i = 0; i < mixed.size(); ++i)
            pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(mixed[i], -1.f, 1.f) * 32767.f));
        alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                     Audio::kSampleRate);
        alSourceQueueBuffers(_device->source, 1, &buffer);
    };
    // Every buffer is filled before playback starts, so the source begins with a full queue.
    for (ALuint b : _device->buffers) fill(b);
    alSourcePlay(_device->source);
    while (_running) {
        ALint processed = 0;
        alGetSourcei(_device->source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint b = 0;
            // A buffer has to leave the queue before it can be given new data.
            alSourceUnqueueBuffers(_device->source, 1, &b);
            fill(b);
        }
        ALint state = 0;
        alGetSourcei(_device->source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(_device->source);  // caught up after a stall
        // Well below the 10 ms a buffer lasts, so finished buffers are noticed in time without
        // spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    alSourceStop(_device->source);
}

}  // namespace engine
