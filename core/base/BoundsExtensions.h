// The screen rectangle a box covers, for the hand-overlap test. Any camera type with
// `Vector3 worldToScreenPoint(const Vector3&) const` serves. Eight projections, no
// allocation (the corner buffers live on the stack, so calls do not share state).
#pragma once

#include <algorithm>
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

class BoundsExtensions {
public:
    // The eight points centre +- extents * 0.5 (half of the box's half-size) projected by
    // the camera; the rectangle from the smallest to the largest projected x and y. An
    // unset camera gives the empty rectangle.
    template <class Camera>
    static engine::Rect ToScreenSpace(const engine::Bounds& bounds, const Camera* camera) {
        if (!camera) return {};
        const engine::Vector3 c = bounds.center, e = bounds.extents * 0.5f;
        const std::array<engine::Vector3, 8> worldCorners{{
            {c.x + e.x, c.y + e.y, c.z + e.z}, {c.x + e.x, c.y + e.y, c.z - e.z},
            {c.x + e.x, c.y - e.y, c.z + e.z}, {c.x + e.x, c.y - e.y, c.z - e.z},
            {c.x - e.x, c.y + e.y, c.z + e.z}, {c.x - e.x, c.y + e.y, c.z - e.z},
            {c.x - e.x, c.y - e.y, c.z + e.z}, {c.x - e.x, c.y - e.y, c.z - e.z},
        }};
        std::array<engine::Vector3, 8> screenCorners;
        for (std::size_t i = 0; i < 8; ++i) screenCorners[i] = camera->worldToScreenPoint(worldCorners[i]);
        float xMin = screenCorners[0].x, xMax = xMin, yMin = screenCorners[0].y, yMax = yMin;
        for (const engine::Vector3& p : screenCorners) {
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
        return engine::Rect::minMaxRect(xMin, yMin, xMax, yMax);
    }
};
