/*
 * Keeps a preset, output group and note length, and copies them into a synthesizer channel held
 * only while the component is live. Setters store their value first, then push it through apply()
 * if there is a channel; otherwise the next engineEnabled() that gets one applies it.
 */
#include "engine/audio/Sampler.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {

// The caller must hold the audio lock. Only a changed bank or program clears programSet; a new
// group or note length alone leaves it.
void Sampler::apply() {
    Audio::SamplerChannel& c = _audio->samplerChannel(_channel);
    if (c.bank != _bank || c.program != _program) c.programSet = false;
    c.bank = _bank;
    c.program = _program;
    c.group = _audio->groupIndex(_group);
    c.noteFrames = static_cast<std::int64_t>(std::llround(static_cast<double>(_noteLength) * Audio::kSampleRate));
}

void Sampler::setPreset(int bank, int program) {
    _bank = std::clamp(bank, 0, 16383);
    _program = std::clamp(program, 0, 127);
    if (!_audio || _channel < 0) return;
    auto l = _audio->lock();
    apply();
}

void Sampler::setOutputGroup(const AudioMixerGroup* group) {
    _group = group;
    if (!_audio || _channel < 0) return;
    auto l = _audio->lock();
    apply();
}

void Sampler::setNoteLength(float seconds) {
    // NaN and infinity fall back to the default of 4 s, and -2 becomes 0.
    _noteLength = std::isfinite(seconds) ? std::max(0.f, seconds) : kDefaultNoteLength;
    if (!_audio || _channel < 0) return;
    auto l = _audio->lock();
    apply();
}

bool Sampler::noteOn(int key, float velocity) {
    if (!_audio || _channel < 0 || key < 0 || key > 127) return false;
    // Clamping would let NaN through, so it is replaced first.
    if (!std::isfinite(velocity)) velocity = 1.f;
    auto l = _audio->lock();
    return _audio->noteOn(_channel, key, std::clamp(velocity, 0.f, 1.f));
}

int Sampler::soundingNotes() const {
    if (!_audio || _channel < 0) return 0;
    auto l = _audio->lock();
    return _audio->samplerChannel(_channel).noteCount;
}

void Sampler::engineEnabled() {
    _audio = &Audio::of(world());
    auto l = _audio->lock();
    _channel = _audio->acquireSamplerChannel();
    if (_channel < 0) {
        log::error("[Sampler] No free synthesizer channel for " + name());
        return;
    }
    apply();
}

void Sampler::engineDisabled() {
    if (!_audio || _channel < 0) return;
    auto l = _audio->lock();
    _audio->releaseSamplerChannel(_channel);
    // With -1 the setters only store and noteOn() returns false.
    _channel = -1;
}

}  // namespace engine
