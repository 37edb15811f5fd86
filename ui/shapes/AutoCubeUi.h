// A button's box made from its layout rectangle: the rectangle extruded towards the
// viewer (-z) by a depth H (the shorter side with `autoheight`, else `height`), with its
// body, its hover and fingertip colliders and twelve edge lines. It lays itself out every
// frame, or, with `_updateAtRuntime` off, on the first five frames after each enabling.
// AutoCubeArrowUi only keeps the depth: its arrow mesh is drawn elsewhere.
#pragma once

#include "engine/core/Behaviour.h"
#include "interaction/IAutoCube.h"
#include "interaction/ShapeLines.h"

namespace engine {
class BoxCollider;
class RectTransform;
}  // namespace engine

class AutoCubeUi : public engine::Behaviour, public IAutoCube {
public:
    engine::Ref<engine::Transform> cube;
    bool updateCollider = true;
    engine::Ref<engine::BoxCollider> collider, fingerCollider;
    ShapeLines::Lines borderlines;  // 12
    bool autoheight = false;
    float height = 20.f;
    float colliderPadding = 0.f;
    float _s = 400.f;  // line thickness
    bool _updateAtRuntime = true;

    std::vector<engine::Renderer*> GetBorders() override { return ShapeLines::Borders(borderlines); }
    void SetSize(engine::Vector3 v) override;
    engine::Vector3 GetSize() override;
    float GetHeight();
    void ToggleBorder(bool on) { ShapeLines::Toggle(borderlines, on); }
    virtual void UpdateBorderPosition();

protected:
    void onStarted() override;
    void onFrame() override;
    void onDisabled() override { _framesUpdated = 0; }

    engine::RectTransform* Rect();
    engine::Ref<engine::RectTransform> _rectTransform;
    float _h = 0.f;
    int _framesUpdated = 0;
};

class AutoCubeArrowUi : public AutoCubeUi {
public:
    void UpdateBorderPosition() override { _h = GetHeight(); }
};
