// The line convention of the self-sizing shapes: a line is a scene object whose length
// runs along its local x axis from its pivot, one unit at scale 1; a shape places it at
// its start, turns it, and scales it to (length, thickness, thickness).
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace ShapeLines {

using Lines = std::vector<engine::Ref<engine::Transform>>;

inline void Place(const Lines& lines, std::size_t index, const engine::Vector3& position, const engine::Vector3& euler,
                  float length, float thickness) {
    if (index >= lines.size()) return;
    engine::Transform* line = lines[index].get();
    if (!line) return;
    line->setLocalPosition(position);
    line->setLocalEulerAngles(euler);
    line->setLocalScale({length, thickness, thickness});
}

// Every line shown or hidden.
inline void Toggle(const Lines& lines, bool on) {
    for (const auto& line : lines)
        if (engine::Transform* t = line.get()) t->object().setActive(on);
}

// For each line, the first renderer on it or below it (a line without one gives null).
inline std::vector<engine::Renderer*> Borders(const Lines& lines) {
    std::vector<engine::Renderer*> out;
    for (const auto& line : lines)
        out.push_back(line ? line->object().getComponentInChildren<engine::Renderer>(true) : nullptr);
    return out;
}

// The lines of a rectangle w wide and h high in the plane z, its top-left corner at
// (-w/2, h/2): top, bottom, left and right at lines[first..first+3].
inline void Rectangle(const Lines& lines, std::size_t first, float w, float h, float z, float thickness) {
    Place(lines, first + 0, {-w / 2, h / 2, z}, {0, 0, 0}, w, thickness);
    Place(lines, first + 1, {-w / 2, -h / 2, z}, {0, 0, 0}, w, thickness);
    Place(lines, first + 2, {-w / 2, h / 2, z}, {0, 0, -90}, h, thickness);
    Place(lines, first + 3, {w / 2, h / 2, z}, {0, 0, -90}, h, thickness);
}

// The four depth edges (lines 8-11) of a box w by h, from the plane z towards -z, depth long.
inline void DepthEdges(const Lines& lines, float w, float h, float z, float depth, float thickness) {
    Place(lines, 8, {-w / 2, h / 2, z}, {0, 90, 0}, depth, thickness);
    Place(lines, 9, {-w / 2, -h / 2, z}, {0, 90, 0}, depth, thickness);
    Place(lines, 10, {w / 2, -h / 2, z}, {0, 90, 0}, depth, thickness);
    Place(lines, 11, {w / 2, h / 2, z}, {0, 90, 0}, depth, thickness);
}

}  // namespace ShapeLines
