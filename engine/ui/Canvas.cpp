/*
 * Sets an object up as a canvas, reusing a RectTransform or Canvas it already has, so a repeated
 * call only resets size and scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& Canvas::Create(SceneObject& object, Vector2 size) {
    RectTransform* rect = object.getComponent<RectTransform>();
    if (!rect) rect = &object.addComponent<RectTransform>();
    rect->setSizeDelta(size);
    object.transform().setLocalScale(Vector3(1.f / UnitsPerMetre));
    Canvas* canvas = object.getComponent<Canvas>();
    return canvas ? *canvas : object.addComponent<Canvas>();
}

// Needs the RectTransform that Create() puts on the object.
RectTransform& Canvas::rectTransform() const { return *object().getComponent<RectTransform>(); }

}  // namespace engine
