// A light of the scene: what the game sets on it (shadow kind and bias, intensity,
// colour). The null back end only records it; drawing is the GPU back end's job.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightShadows shadows = LightShadows::Soft;
    float shadowBias = 0.05f;
    float intensity = 1.0f;
    Color color{1, 1, 1, 1};
};

}  // namespace engine
