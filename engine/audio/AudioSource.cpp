/*
 * Keeps a source's settings in the component and copies them into a voice of the world's Audio
 * while the source is live. Enabling acquires the voice and disabling gives it back, so settings
 * changed in between are simply stored and applied at the next enable. Playing state and position
 * live in the voice and are touched only under Audio's lock. A start position chosen while nothing
 * plays waits in _startAt for play().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Guards the clamps below, since std::clamp passes NaN through unchanged.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

AudioSource::~AudioSource() {
    // A source that was disabled first has _voice at -1 and has nothing left to release.
    if (_audio && _voice >= 0) {
        auto l = _audio->lock();
        _audio->releaseVoice(_voice);
    }
}

void AudioSource::apply() {
    Audio::Voice& v = _audio->voice(_voice);
    // The voice holds a plain pointer; _clip is what keeps the clip alive behind it.
    v.clip = _clip.get();
    v.volume = _volume;
    v.pitch = _pitch;
    v.loop = _loop;
    v.spatial = _spatial;
    v.minDistance = _minDistance;
    v.maxDistance = _maxDistance;
    v.group = _audio->groupIndex(_group);
    if (_spatial) v.position = transform().position();
}

void AudioSource::update() {
    if (!_audio || _voice < 0) return;
    auto l = _audio->lock();
    apply();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (_audio && _voice >= 0) {
        auto l = _audio->lock();
        Audio::Voice& v = _audio->voice(_voice);
        v.playing = false;
        v.at = 0;
        // This may free the old clip while the voice still points to it, so the lock stays held
        // until apply() has stored the new pointer.
        _clip = std::move(clip);
        apply();
        return;
    }
    _clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(finiteOr(volume, 0.f), 0.f, 1.f);
    update();
}

void AudioSource::setPitch(float pitch) {
    _pitch = std::clamp(finiteOr(pitch, 1.f), 0.f, 4.f);
    update();
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    update();
}

void AudioSource::setOutputGroup(const AudioMixerGroup* group) {
    _group = group;
    update();
}

void AudioSource::setSpatial(bool spatial) {
    _spatial = spatial;
    update();
}

void AudioSource::setDistances(float minDistance, float maxDistance) {
    _minDistance = std::max(0.01f, finiteOr(minDistance, 1.f));
    // Uses the minimum just stored, so the range is never inverted: (10, 5) becomes 10 and 10.
    _maxDistance = std::max(_minDistance, finiteOr(maxDistance, 500.f));
    update();
}

void AudioSource::play() {
    if (!_audio || _voice < 0) return;
    auto l = _audio->lock();
    apply();
    Audio::Voice& v = _audio->voice(_voice);
    // The stored start is used once. Calling play() again, even during playback, starts from the
    // beginning unless setTime() stored a new position.
    v.at = _startAt;
    _startAt = 0;
    v.playing = _clip != nullptr;
    v.paused = false;
}

void AudioSource::stop() {
    _startAt = 0;
    if (!_audio || _voice < 0) return;
    auto l = _audio->lock();
    Audio::Voice& v = _audio->voice(_voice);
    v.playing = false;
    v.paused = false;
    v.at = 0;
}

void AudioSource::pause() {
    if (!_audio || _voice < 0) return;
    auto l = _audio->lock();
    // Leaves `playing` and the position alone, so unPause() carries on from the same place.
    _audio->voice(_voice).paused = true;
}

void AudioSource::unPause() {
    if (!_audio || _voice < 0) return;
    auto l = _audio->lock();
    _audio->voice(_voice).paused = false;
}

bool AudioSource::isPlaying() const {
    if (!_audio || _voice < 0) return false;
    auto l = _audio->lock();
    const Audio::Voice& v = _audio->voice(_voice);
    return v.playing && !v.paused;
}

float AudioSource::time() const {
    if (!_clip) return 0.f;
    double at = _startAt;
    if (_audio && _voice >= 0) {
        auto l = _audio->lock();
        const Audio::Voice& v = _audio->voice(_voice);
        // A paused voice still counts as playing and reports its own position; otherwise the
        // pending start is reported. Positions are in clip frames, so 22050 at 44100 Hz reads as
        // 0.5 s.
        if (v.playing) at = v.at;
    }
    return static_cast<float>(at / _clip->frequency());
}

void AudioSource::setTime(float seconds) {
    if (!_clip) return;
    // Limited to the clip's length; a time that is not finite means the beginning.
    const double at = std::clamp<double>(finiteOr(seconds, 0.f) * _clip->frequency(), 0.0, _clip->samples());
    if (_audio && _voice >= 0) {
        auto l = _audio->lock();
        Audio::Voice& v = _audio->voice(_voice);
        if (v.playing) {
            v.at = at;
            return;
        }
    }
    _startAt = at;
}

void AudioSource::engineEnabled() {
    _audio = &Audio::of(world());
    auto l = _audio->lock();
    // The voice must be acquired before apply(), which writes through its index.
    _voice = _audio->acquireVoice();
    apply();
    _audio->sourceLive(*this);
}

void AudioSource::engineDisabled() {
    if (!_audio || _voice < 0) return;
    auto l = _audio->lock();
    _audio->sourceGone(*this);
    _audio->releaseVoice(_voice);
    // From here on the other calls see no voice and skip the mixer.
    _voice = -1;
}

}  // namespace engine
