/*
 * Builds a child audio source per table entry and files it in an array under the clip name's
 * number, so finding a source is a plain index. The named methods differ only in the clip and in
 * the options At packs for them; they all end in Play, which sets the source up afresh before
 * starting it. Destruction empties the array, after which Play returns early.
 */
#include "audio/SoundEffects.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

void SoundEffects::onStarted() {
    // Play reads this copy, so changes to the public table after the start have no effect.
    _soundEffects = soundEffects;
    for (const ClipMixer& entry : _soundEffects.clips) {
        engine::SceneObject& child = world().createObject(std::string(AudioClipNameToString(entry.clipName)), &transform());
        auto& source = child.addComponent<engine::AudioSource>();
        source.setClip(entry.clip);
        source.setOutputGroup(entry.mixer);
        _audioSources[static_cast<std::size_t>(entry.clipName)] = &source;
    }
}

void SoundEffects::onDestroyed() {
    _audioSources.fill(nullptr);
    // Uninstalls only itself: a facade installed since then stays in place.
    if (world().services().find<ISoundEffects>() == this) ISoundEffects::Install(world(), nullptr);
}

engine::AudioSource* SoundEffects::SourceOf(AudioClipName clip) const {
    const auto i = static_cast<std::size_t>(clip);
    return i < _audioSources.size() ? _audioSources[i].get() : nullptr;
}

void SoundEffects::Play(AudioClipName clip, const EffectOptions& options) {
    engine::AudioSource* source = SourceOf(clip);
    const ClipMixer* entry = _soundEffects.GetClip(clip);
    if (!source || !entry) return;
    source->setOutputGroup(entry->mixer);
    source->setSpatial(options.spatialized);
    if (options.spatialized) source->transform().setPosition(options.position);
    // An unforced play of a sounding clip ends here: the sound keeps its pitch and volume, but its
    // group, spatial flag and position are already the new ones.
    if (source->isPlaying()) {
        if (!options.forcePlay) return;
        source->stop();
    }
    // Rebuilt from 1 on each play, so variations never add up. With pitchRange 0.1 and a
    // pitchShift of 0.2, both switched on, the result lies between 1.1 and 1.3.
    float pitch = 1.f;
    if (options.addPitchVariation) pitch += engine::service<engine::Random>().range(-options.pitchRange, options.pitchRange);
    if (options.addPitchShift) pitch += options.pitchShift;
    source->setPitch(pitch);
    source->setVolume(options.volume);
    source->play();
}

// The pitch range and pitch shift are not set here and keep the defaults of EffectOptions.
EffectOptions SoundEffects::At(const engine::Vector3& pos, bool forcePlay, bool pitchVariation, float volume) {
    EffectOptions o;
    o.spatialized = true;
    o.position = pos;
    o.forcePlay = forcePlay;
    o.addPitchVariation = pitchVariation;
    o.volume = volume;
    return o;
}

void SoundEffects::PlayHoverTap(const engine::Vector3& pos) { Play(AudioClipName::HoverTap, At(pos, true, false)); }
void SoundEffects::PlayClickTap(const engine::Vector3& pos) { Play(AudioClipName::ClickTap, At(pos, true, false)); }
void SoundEffects::PlayLocked(const engine::Vector3& pos) { Play(AudioClipName::Locked, At(pos, true, false)); }
void SoundEffects::PlayUnLock(const engine::Vector3& pos) { Play(AudioClipName::UnLock, At(pos, true, false)); }
void SoundEffects::PlayGridPop(const engine::Vector3& pos) { Play(AudioClipName::GridPop, At(pos, false, false)); }
void SoundEffects::PlaySnapOnGridTap(const engine::Vector3& pos) {
    Play(AudioClipName::SnapOnGrid, At(pos, true, true));
}
void SoundEffects::PlayGrabPiece(const engine::Vector3& pos) { Play(AudioClipName::GrabPiece, At(pos, true, true)); }
void SoundEffects::PlayCollision(const engine::Vector3& pos, float volume) {
    Play(AudioClipName::Collision, At(pos, true, true, volume));
}
void SoundEffects::PlayOutOfGrid(const engine::Vector3& pos) { Play(AudioClipName::OutOfGridPing, At(pos, false, false)); }
