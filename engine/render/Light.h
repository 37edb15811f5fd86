// A light of the scene. Directional lights shine along their object's forward axis and
// are drawn by the GPU back end (with the world's ambient light and fog); the shadow
// settings are kept for what the game sets and reads back, not drawn.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    LightShadows shadows = LightShadows::Soft;
    float shadowBias = 0.05f;
    float intensity = 1.0f;
    Color color{1, 1, 1, 1};

protected:
    void engineEnabled() override;
    void engineDisabled() override;
};

}  // namespace engine
