// What play calls of the sound effects: the snap, grab and grid-pop sounds at a position,
// and any effect by name with its options. Audio's SoundEffects implements it and the
// scene installs it; with none installed nothing sounds.
#pragma once

#include "core/facades/AudioClipName.h"
#include "core/facades/EffectOptions.h"
#include "engine/math/Types.h"

class ISoundEffects {
public:
    virtual ~ISoundEffects() = default;
    virtual void PlaySnapOnGridTap(const engine::Vector3& position) = 0;
    virtual void PlayGrabPiece(const engine::Vector3& position) = 0;
    virtual void PlayGridPop(const engine::Vector3& position) = 0;
    virtual void Play(AudioClipName clip, const EffectOptions& options) = 0;

    static ISoundEffects* Current() { return _current; }
    static void Install(ISoundEffects* effects) { _current = effects; }

private:
    static inline ISoundEffects* _current = nullptr;
};
