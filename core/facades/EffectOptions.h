// How one play of a sound effect sounds: whether it cuts off the running one, its pitch
// variation and shift, where it sounds from and how loud.
#pragma once

#include "engine/math/Types.h"

struct EffectOptions {
    bool forcePlay = false;
    bool addPitchVariation = false;
    float pitchRange = 0.15f;
    bool addPitchShift = false;
    float pitchShift = 0.f;
    bool spatialized = false;
    engine::Vector3 position{0.f, 0.f, 0.f};
    float volume = 1.f;
};
