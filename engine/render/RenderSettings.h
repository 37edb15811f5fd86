// The lighting and fog of one world's scene: the ambient light every lit material gets
// and the distance fog. Plain data; Graphics::of(world).settings() holds the world's.
#pragma once

#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct FogSettings {
    bool enabled = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color color{0.5f, 0.5f, 0.5f, 1.f};
    float density = 0.01f;                // exponential modes
    float startDistance = 0.f;            // linear mode: no fog before this distance
    float endDistance = 300.f;            // linear mode: full fog from here on
};

struct RenderSettings {
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.f};
    FogSettings fog;
};

}  // namespace engine
