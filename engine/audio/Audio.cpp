/*
 * Mixes a world's voices and sampler notes into interleaved stereo blocks. An output pulls through
 * mix, which splits the request into blocks; mixBlock adds voices and samplers into per-group
 * buffers, then filters and sums the groups up to their root. Main-thread state reaches the mixer
 * only as copies made by sync or as changes made under the mutex, since a pull may come from a
 * device's thread. That mutex is not recursive: mix, sync, framesMixed and prepareSamplers take it
 * themselves, while the voice, channel and note helpers expect the caller to hold it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Settings.h"

namespace engine {

Audio& Audio::of(World& world) {
    if (Audio* a = world.findFixedStepSystem<Audio>()) return *a;
    return static_cast<Audio&>(world.adoptFixedStepSystem(std::make_unique<Audio>(world)));
}

Audio::Audio(World& world) : _world(world), _mixer("Mixer") {
    // Room for 2 x 8 x 480 = 7680 floats, taken once so that mixing need not allocate.
    _synthBuffers.resize(static_cast<std::size_t>(2 * kMaxSamplers * kBlockFrames));
    // Fills the group list at once, so a pull before the first frame already finds buffers to mix
    // into.
    sync();
}

// The world frees its systems after its objects, so every source has gone already.
Audio::~Audio() { _output->detach(); }

void Audio::setOutput(AudioOutput* output) {
    // The old output is detached before the pointer moves, and setting the same output again
    // leaves it attached. Null selects _null, so _output can be used without a check everywhere
    // else.
    if (_output != output) _output->detach();
    _output = output ? output : &_null;
}

std::int64_t Audio::framesMixed() const {
    auto l = lock();
    return _framesMixed;
}

std::string Audio::soundFontPath() { return Settings::get("soundFont", "/usr/share/sounds/sf2/TimGM6mb.sf2"); }

void Audio::prepareSamplers() {
    auto l = lock();
    ensureSynth();
}

bool Audio::ensureSynth() {
    if (!_synthTried) {
        // Set before the attempt, so a sound font that fails to load is tried once and not again
        // at each note.
        _synthTried = true;
        _synth.reset(detail::Synth::create(soundFontPath(), kSampleRate, kMaxSamplers));
    }
    return _synth != nullptr;
}

void Audio::beforeEndOfFrame() {
    // Syncing first lets the output mix this frame with current values. The lock is free again by
    // the time the output runs, which it must be because mix takes it.
    sync();
    _output->frame(*this, _world.clock().unscaledDeltaTime());
}

void Audio::sync() {
    auto l = lock();
    const std::size_t count = _mixer.groupCount();
    if (_groups.size() != count) {
        _groups.resize(count);
        for (GroupState& g : _groups) g.buffer.resize(static_cast<std::size_t>(2 * kBlockFrames));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const AudioMixerGroup& group = _mixer.group(i);
        GroupState& g = _groups[i];
        g.parent = group.parent() ? group.parent()->index() : -1;
        g.gain = _mixer.groupGain(group);
        g.cutoff = _mixer.groupCutoff(group);
    }
    // Positions are copied here so that the mixing thread need not read transforms while the game
    // moves them.
    for (AudioSource* s : _liveSources)
        if (s->_spatial) _voices[static_cast<std::size_t>(s->_voice)].position = s->transform().position();
    if (_listener) {
        _listenerPosition = _listener->transform().position();
        _listenerRight = _listener->transform().right();
    } else {
        _listenerPosition = Vector3{0, 0, 0};
        _listenerRight = Vector3{1, 0, 0};
    }
}

// Reuses the first free slot before growing the list. Growing can move the voices in memory, so a
// source should keep the index and not a reference.
int Audio::acquireVoice() {
    for (std::size_t i = 0; i < _voices.size(); ++i)
        if (!_voices[i].inUse) {
            _voices[i] = Voice{};
            _voices[i].inUse = true;
            return static_cast<int>(i);
        }
    _voices.push_back(Voice{});
    _voices.back().inUse = true;
    return static_cast<int>(_voices.size() - 1);
}

void Audio::releaseVoice(int voice) {
    if (voice >= 0 && voice < static_cast<int>(_voices.size())) _voices[static_cast<std::size_t>(voice)] = Voice{};
}

void Audio::sourceLive(AudioSource& s) { _liveSources.push_back(&s); }
void Audio::sourceGone(AudioSource& s) { std::erase(_liveSources, &s); }

int Audio::acquireSamplerChannel() {
    // With all eight channels taken the result is -1, which releaseSamplerChannel ignores.
    for (int c = 0; c < kMaxSamplers; ++c)
        if (!_samplers[static_cast<std::size_t>(c)].inUse) {
            _samplers[static_cast<std::size_t>(c)] = SamplerChannel{};
            _samplers[static_cast<std::size_t>(c)].inUse = true;
            return c;
        }
    return -1;
}

void Audio::releaseSamplerChannel(int channel) {
    if (channel < 0 || channel >= kMaxSamplers) return;
    // The synthesizer keeps its own sounding notes, so they are ended there before the channel's
    // record is wiped.
    if (_synth) _synth->allNotesOff(channel);
    _samplers[static_cast<std::size_t>(channel)] = SamplerChannel{};
}

bool Audio::noteOn(int channel, int key, float velocity) {
    if (!ensureSynth()) return false;
    SamplerChannel& c = samplerChannel(channel);
    // Bank and program are sent with the first note after programSet was cleared, not when they
    // are chosen.
    if (!c.programSet) {
        _synth->program(channel, c.bank, c.program);
        c.programSet = true;
    }
    // A key struck again restarts; a full table ends its oldest note.
    for (int i = 0; i < c.noteCount; ++i)
        if (c.notes[static_cast<std::size_t>(i)].key == key) {
            // Closes the gap so the table stays ordered from oldest to newest: striking 64 in 60,
            // 64, 67 gives 60, 67, 64. The full-table case below relies on that order when it
            // drops entry 0.
            std::copy(c.notes.begin() + i + 1, c.notes.begin() + c.noteCount, c.notes.begin() + i);
            --c.noteCount;
            break;
        }
    if (c.noteCount == SamplerChannel::kMaxNotes) {
        _synth->noteOff(channel, c.notes[0].key);
        std::copy(c.notes.begin() + 1, c.notes.end(), c.notes.begin());
        --c.noteCount;
    }
    c.notes[static_cast<std::size_t>(c.noteCount++)] = Note{key, _framesMixed};
    // 0.5 becomes 64. The lower bound is 1 because MIDI reads a note-on with velocity 0 as a
    // note-off.
    const int v = std::clamp(static_cast<int>(std::lround(velocity * 127.f)), 1, 127);
    _synth->noteOn(channel, key, v);
    return true;
}

int Audio::groupIndex(const AudioMixerGroup* group) const {
    if (!group) return 0;
    const int i = group->index();
    // The index alone is not enough, as a group of another mixer may have the same one; the
    // address must match too. Anything else plays through group 0.
    return i >= 0 && static_cast<std::size_t>(i) < _mixer.groupCount() && &_mixer.group(static_cast<std::size_t>(i)) == group
               ? i
               : 0;
}

void Audio::mix(float* out, int frames) {
    auto l = lock();
    while (frames > 0) {
        // A pull of 1000 frames is mixed as 480, 480 and 40, since the group and synthesizer
        // buffers hold one block.
        const int n = std::min(frames, kBlockFrames);
        mixBlock(out, n);
        out += 2 * n;
        frames -= n;
        _framesMixed += n;
    }
}

void Audio::mixBlock(float* out, int frames) {
    const std::size_t samples = static_cast<std::size_t>(2 * frames);
    for (GroupState& g : _groups) std::fill_n(g.buffer.begin(), samples, 0.f);
    for (Voice& v : _voices)
        if (v.inUse && v.playing && !v.paused && v.clip) mixVoice(v, frames);
    if (_synth) mixSamplers(frames);
    // Children come after their parents in the list: summing from the back reaches each
    // group once all of its children are in.
    for (std::size_t i = _groups.size(); i-- > 0;) {
        GroupState& g = _groups[i];
        // The filter comes before the gain, and a child is summed into its parent before the
        // parent's turn, so a sound passes the filter and gain of each group above it.
        lowpass(g, frames);
        float* dst = g.parent >= 0 ? _groups[static_cast<std::size_t>(g.parent)].buffer.data() : out;
        if (g.parent >= 0)
            for (std::size_t k = 0; k < samples; ++k) dst[k] += g.buffer[k] * g.gain;
        else
            for (std::size_t k = 0; k < samples; ++k) dst[k] = std::clamp(g.buffer[k] * g.gain, -1.f, 1.f);
    }
}

void Audio::mixVoice(Voice& v, int frames) {
    const AudioClip& clip = *v.clip;
    const int length = clip.samples();
    // An empty clip ends at once, which also keeps a zero length out of the fmod below.
    if (length == 0) {
        v.playing = false;
        return;
    }
    float left = v.volume, right = v.volume;
    if (v.spatial) {
        const Vector3 d = v.position - _listenerPosition;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // With distances 1 and 500, a source 4 away plays at 1/4, and at 500 it drops to silence.
        const float attenuation =
            distance <= v.minDistance ? 1.f : distance >= v.maxDistance ? 0.f : v.minDistance / distance;
        // The cosine between the source's direction and the listener's right: 1 is fully right, 0
        // is ahead or behind. The distance check avoids dividing by zero when both are in one
        // place.
        const float pan = distance > 1e-4f ? std::clamp((d.x * _listenerRight.x + d.y * _listenerRight.y +
                                                          d.z * _listenerRight.z) / distance, -1.f, 1.f)
                                           : 0.f;
        // Equal power, unity in the middle.
        const float theta = (pan + 1.f) * std::numbers::pi_v<float> / 4.f;
        // Pan 0 gives both sides 1.414 x 0.707 = 1; pan 1 gives left 0 and right 1.414.
        left *= std::numbers::sqrt2_v<float> * std::cos(theta) * attenuation;
        right *= std::numbers::sqrt2_v<float> * std::sin(theta) * attenuation;
    }
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 advances 0.91875 each time.
    const double step = static_cast<double>(v.pitch) * clip.frequency() / kSampleRate;
    const int ch1 = clip.channels() > 1 ? 1 : 0;
    float* buf = _groups[static_cast<std::size_t>(v.group)].buffer.data();
    for (int i = 0; i < frames; ++i) {
        if (v.at >= length) {
            if (!v.loop) {
                v.playing = false;
                v.at = 0;
                return;
            }
            // Keeps the overshoot so the loop stays in time: position 100.5 in a clip of 100
            // frames resumes at 0.5.
            v.at = std::fmod(v.at, static_cast<double>(length));
        }
        const int i0 = static_cast<int>(v.at);
        const float frac = static_cast<float>(v.at - i0);
        // A looping clip blends its last frame into its first, so the seam does not click.
        const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : length);
        const float l = clip.sample(i0, 0) + (clip.sample(i1, 0) - clip.sample(i0, 0)) * frac;
        const float r = clip.sample(i0, ch1) + (clip.sample(i1, ch1) - clip.sample(i0, ch1)) * frac;
        buf[2 * i] += l * left;
        buf[2 * i + 1] += r * right;
        v.at += step;
    }
}

void Audio::mixSamplers(int frames) {
    float* outs[2 * kMaxSamplers];
    std::fill(_synthBuffers.begin(), _synthBuffers.end(), 0.f);
    // Channel c owns buffers 2c and 2c + 1, left then right, spaced a full block apart even when
    // fewer frames are rendered.
    for (int k = 0; k < 2 * kMaxSamplers; ++k) outs[k] = _synthBuffers.data() + static_cast<std::size_t>(k) * kBlockFrames;
    _synth->render(frames, outs);
    for (int c = 0; c < kMaxSamplers; ++c) {
        SamplerChannel& s = _samplers[static_cast<std::size_t>(c)];
        if (!s.inUse) continue;
        float* buf = _groups[static_cast<std::size_t>(s.group)].buffer.data();
        const float* l = outs[2 * c];
        const float* r = outs[2 * c + 1];
        for (int i = 0; i < frames; ++i) {
            buf[2 * i] += l[i];
            buf[2 * i + 1] += r[i];
        }
        endDueNotes(s, c, frames);
    }
}

void Audio::endDueNotes(SamplerChannel& c, int channel, int frames) {
    // _framesMixed moves on only after the block, so the block's end is computed here. Notes
    // therefore end on block boundaries: one of 24000 frames started at 0 ends after 50 blocks of
    // 480.
    const std::int64_t now = _framesMixed + frames;
    int kept = 0;
    for (int i = 0; i < c.noteCount; ++i) {
        const Note& n = c.notes[static_cast<std::size_t>(i)];
        if (now - n.startFrame >= c.noteFrames)
            _synth->noteOff(channel, n.key);
        else
            c.notes[static_cast<std::size_t>(kept++)] = n;
    }
    c.noteCount = kept;
}

// A second-order low-pass (Butterworth), recomputed when its cut-off moves; off when the
// cut-off is unset or near the top of the band.
void Audio::lowpass(GroupState& g, int frames) {
    constexpr float kBypassAbove = 0.45f * kSampleRate;
    if (g.cutoff <= 0.f || g.cutoff >= kBypassAbove) {
        // Marks the filter as off, so turning it on again starts from cleared memory and not from
        // old samples.
        g.appliedCutoff = -1;
        return;
    }
    if (g.cutoff != g.appliedCutoff) {
        const float w = 2.f * std::numbers::pi_v<float> * g.cutoff / kSampleRate;
        const float alpha = std::sin(w) / std::numbers::sqrt2_v<float>;  // Q = 1/sqrt(2)
        const float cosw = std::cos(w);
        const float a0 = 1.f + alpha;
        g.b0 = (1.f - cosw) / 2.f / a0;
        g.b1 = (1.f - cosw) / a0;
        g.b2 = g.b0;
        g.a1 = -2.f * cosw / a0;
        g.a2 = (1.f - alpha) / a0;
        // Only a filter that was off is cleared; when the cut-off merely moves, the memory is kept
        // so the sound runs on without a jump.
        if (g.appliedCutoff < 0) g.z[0][0] = g.z[0][1] = g.z[1][0] = g.z[1][1] = 0;
        g.appliedCutoff = g.cutoff;
    }
    for (int ch = 0; ch < 2; ++ch) {
        // The two delay values are kept per channel from block to block, so block edges leave no
        // trace in the sound.
        float z1 = g.z[ch][0], z2 = g.z[ch][1];
        for (int i = 0; i < frames; ++i) {
            float& x = g.buffer[static_cast<std::size_t>(2 * i + ch)];
            const float y = g.b0 * x + z1;
            z1 = g.b1 * x - g.a1 * y + z2;
            z2 = g.b2 * x - g.a2 * y;
            x = y;
        }
        g.z[ch][0] = z1;
        g.z[ch][1] = z2;
    }
}

}  // namespace engine
