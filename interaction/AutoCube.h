// A box of a given size with its twelve edge lines, laid out again every frame: x wide,
// z high and y deep. The puzzle's detection bounds and scaling helpers write its size.
#pragma once

#include "engine/core/Behaviour.h"
#include "interaction/IAutoCube.h"
#include "interaction/ShapeLines.h"

class AutoCube : public engine::Behaviour, public IAutoCube {
public:
    engine::Vector3 size{0.2f, 0.2f, 0.2f};
    engine::Ref<engine::Transform> cube;  // the box body; may be unset
    ShapeLines::Lines borderlines;        // 12
    float _edgeSize = 0.5f;

    std::vector<engine::Renderer*> GetBorders() override { return ShapeLines::Borders(borderlines); }
    void SetSize(engine::Vector3 v) override { size = v; }
    engine::Vector3 GetSize() override { return size; }
    virtual engine::Vector3 GetDimensions() { return size; }
    virtual void UpdateCube(engine::Vector3 dimensions);
    void ToggleBorder(bool on) { ShapeLines::Toggle(borderlines, on); }

    // One layout pass (what each frame runs).
    void Layout();

protected:
    void onFrame() override { Layout(); }
};
