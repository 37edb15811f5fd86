/*
 * Samples a rippled circle into a reused buffer for a line renderer found or added at creation,
 * then compares the settings with those last drawn after each frame.
 */
#include "core/visuals/SineCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

void SineCircle::onCreated() {
    _line = object().getComponent<engine::LineRenderer>();
    if (!_line) {
        _line = &object().addComponent<engine::LineRenderer>();
        // A renderer already on the object keeps its own width.
        _line->setWidth(0.001f, 0.001f);
    }
    _line->setUseWorldSpace(false);
    _line->setLoop(true);
    _line->setAlignment(engine::LineRenderer::Alignment::TransformZ);
    Draw();
}

void SineCircle::onAfterFrame() {
    if (points != _drawnPoints || waves != _drawnWaves || R != _drawnR || A != _drawnA) Draw();
}

void SineCircle::Draw() {
    _drawnPoints = points, _drawnWaves = waves, _drawnR = R, _drawnA = A;
    const int n = std::max(0, points);
    _positions.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Dividing by n stops the last point one step short of the first, and the loop closes it:
        // 4 points lie at 0, 90, 180 and 270 degrees.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const float radius = R + A * std::sin(angle * static_cast<float>(waves));
        _positions[static_cast<std::size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle), 0.f};
    }
    if (engine::LineRenderer* l = _line.get()) l->setPositions(_positions);
}
