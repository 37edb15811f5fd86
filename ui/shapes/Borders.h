// Four-line frames around a layout rectangle, with padding (x top, y right, z bottom,
// w left). AutoBorder's lines are set in the scene and may be centred on their pivots;
// Border makes its own from a line template (DrawBorder) and lays them out once they exist.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "interaction/ShapeLines.h"

namespace engine {
class RectTransform;
}

class AutoBorder : public engine::Behaviour {
public:
    engine::Vector4 padding{0.f};
    ShapeLines::Lines borderlines;  // top, bottom, left, right
    bool _centerPositioned = false;
    float s = 400.f;

    void ToggleBorder(bool on) { ShapeLines::Toggle(borderlines, on); }
    void Layout();

protected:
    void onFrame() override { Layout(); }
};

class Border : public engine::Behaviour {
public:
    engine::Template lineTemplate;  // builds one line
    engine::Vector4 padding{0.f};
    bool setupOnStart = false;
    ShapeLines::Lines borderlines;
    float s = 400.f;

    void Setup() { DrawBorder(); }
    // Four new lines (top, bottom, left, right) under this object, each call.
    void DrawBorder();
    void ToggleBorder(bool on) { ShapeLines::Toggle(borderlines, on); }
    void Layout();

protected:
    void onStarted() override {
        if (setupOnStart) DrawBorder();
    }
    void onFrame() override { Layout(); }
};

// The normal layout both share: lines running from the rectangle's padded corners.
void LayOutBorder(const ShapeLines::Lines& lines, engine::Vector2 size, engine::Vector4 padding, float thickness);
