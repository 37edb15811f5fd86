// Fades a part of the user interface as one: every label below it is drawn with its
// alpha times the alpha of each group above it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1.f;

    // The product of the alphas of the groups on this object and its ancestors.
    static float EffectiveAlpha(const SceneObject& object);
};

}  // namespace engine
