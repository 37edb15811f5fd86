// The game's short sound effects by name. Each clip name of the table gets an audio source
// of its own (a child object named after it) at the first update, so a new play of one
// effect is skipped while it sounds, or cuts it off when forced, while different effects
// overlap. One per run, installed by the scene as the sound-effects facade; plays before
// the first update, or of a name the table lacks, sound nothing.
#pragma once

#include <array>

#include "audio/TessorinSoundEffects.h"
#include "core/facades/ISoundEffects.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class SoundEffects : public engine::Behaviour, public ISoundEffects {
public:
    // Scene value: the clip table.
    TessorinSoundEffects soundEffects;

    void Play(AudioClipName clip, const EffectOptions& options) override;

    void PlayHoverTap(const engine::Vector3& pos) override;
    void PlayClickTap(const engine::Vector3& pos) override;
    void PlayLocked(const engine::Vector3& pos);
    void PlayUnLock(const engine::Vector3& pos);
    void PlayGridPop(const engine::Vector3& pos) override;
    void PlaySnapOnGridTap(const engine::Vector3& pos) override;
    void PlayGrabPiece(const engine::Vector3& pos) override;
    void PlayCollision(const engine::Vector3& pos, float volume) override;
    void PlayOutOfGrid(const engine::Vector3& pos);

    // The source made for a clip name; null before the first update or for a name without one.
    engine::AudioSource* SourceOf(AudioClipName clip) const;

protected:
    void onStarted() override;
    void onDestroyed() override;

private:
    static EffectOptions At(const engine::Vector3& pos, bool forcePlay, bool pitchVariation, float volume = 1.f);

    TessorinSoundEffects _soundEffects;
    std::array<engine::Ref<engine::AudioSource>, AudioClipNameCount> _audioSources{};
};
