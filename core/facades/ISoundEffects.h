// What play, the pieces and the user interface call of the sound effects: the snap, grab,
// grid-pop, collision, hover and click sounds at a position, and any effect by name with
// its options. Audio's SoundEffects implements it and the
// scene installs it in the run's world; with none installed nothing sounds.
#pragma once

#include "core/facades/AudioClipName.h"
#include "core/facades/EffectOptions.h"
#include "engine/core/World.h"
#include "engine/math/Types.h"

class ISoundEffects {
public:
    virtual ~ISoundEffects() = default;
    virtual void PlaySnapOnGridTap(const engine::Vector3& position) = 0;
    virtual void PlayGrabPiece(const engine::Vector3& position) = 0;
    virtual void PlayGridPop(const engine::Vector3& position) = 0;
    virtual void PlayCollision(const engine::Vector3& position, float volume) = 0;
    virtual void PlayHoverTap(const engine::Vector3& position) = 0;
    virtual void PlayClickTap(const engine::Vector3& position) = 0;
    virtual void Play(AudioClipName clip, const EffectOptions& options) = 0;

    // The current world's; null when none is installed.
    static ISoundEffects* Current() {
        engine::World* world = engine::World::currentOrNull();
        return world ? world->services().find<ISoundEffects>() : nullptr;
    }
    // Binds `effects` (not owned) in the world's context; null takes it away.
    static void Install(engine::World& world, ISoundEffects* effects) {
        if (effects) world.services().bind<ISoundEffects>(*effects);
        else world.services().remove<ISoundEffects>();
    }
};
