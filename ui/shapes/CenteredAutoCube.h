// A wire cube centred on its object (a tile's ping): body scaled to `size`, twelve edge
// lines whose thickness stays the same whatever the object's own scale.
#pragma once

#include "engine/core/Behaviour.h"
#include "interaction/ShapeLines.h"

class CenteredAutoCube : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cube;
    ShapeLines::Lines borderlines;  // 12
    engine::Vector3 size{1.f};
    float thickness = 15.f;
    float t = 15.f;  // the thickness in the object's own units, recomputed each frame

    void UpdateCube(engine::Vector3 v) {
        if (cube) cube->setLocalScale(v);
    }
    void ToggleBorder(bool on) { ShapeLines::Toggle(borderlines, on); }
    void Layout();

protected:
    void onFrame() override { Layout(); }
};
