// A flat frame of a given size in the x-z plane: four edge lines, an optional plane body
// and canvas sized to it, and corner marks pushed out by `cornerOffset`, shown only once
// that offset reaches `minOffsetForCornerVisibility`. Laid out again every frame.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "interaction/ShapeLines.h"

namespace engine {
class RectTransform;
}

class AutoPlane : public engine::Behaviour {
public:
    engine::Vector2 size{0.2f, 0.2f};
    engine::Ref<engine::Transform> plane;            // may be unset
    engine::Ref<engine::RectTransform> canvas;       // may be unset
    ShapeLines::Lines borderlines;                   // the first 4 are used
    float _edgeSize = 0.5f;
    bool positionCorners = false;
    float minOffsetForCornerVisibility = 0.002f;
    float cornerOffset = 0.f;
    std::array<engine::Ref<engine::Transform>, 4> corners;
    bool _overrideSize = false;
    engine::Vector2 _sizeOverride{0.f};

    engine::Vector2 GetSize() const { return _overrideSize ? _sizeOverride : size; }
    virtual engine::Vector3 GetDimensions() { return {GetSize().x, 0.f, GetSize().y}; }
    virtual void UpdateCube(engine::Vector3 dimensions);
    void ToggleBorder(bool on) { ShapeLines::Toggle(borderlines, on); }

    void Layout();

protected:
    void onFrame() override { Layout(); }
};
