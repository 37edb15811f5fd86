// The root of a world-space user interface: its rectangle is laid out in user-interface
// units, a thousand to the metre, so a 400-unit wide panel is 0.4 m wide in the room.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class RectTransform;

class Canvas final : public Component {
public:
    static constexpr float UnitsPerMetre = 1000.f;

    // Makes `object` a canvas `size` units large: a rectangle transform of that size
    // and a local scale of one unit per millimetre.
    static Canvas& Create(SceneObject& object, Vector2 size);

    RectTransform& rectTransform() const;
};

}  // namespace engine
