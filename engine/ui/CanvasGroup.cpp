/*
 * Multiplies group alphas from the object up to the root: 0.5 under 0.5 gives 0.25, no group gives
 * 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.f;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const CanvasGroup* group = t->object().getComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

}  // namespace engine
