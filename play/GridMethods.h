// Snapping of a local position onto the grid lattice. Rounds half to even; the offset
// moves where the rounding switches but is not added back, so results are whole
// multiples of the cell edge.
#pragma once

#include <cmath>

#include "engine/math/Types.h"

class GridMethods {
public:
    static engine::Vector3 SnapToGrid(const engine::Vector3& localPosition, float gridSize,
                                      const engine::Vector3& gridOffset) {
        return {RoundToGridSize(localPosition.x, gridSize, gridOffset.x),
                RoundToGridSize(localPosition.y, gridSize, gridOffset.y),
                RoundToGridSize(localPosition.z, gridSize, gridOffset.z)};
    }

    static float RoundToGridSize(float x, float s, float offset) {
        const float steps = x / s + offset / s;
        return static_cast<float>(std::nearbyint(static_cast<double>(steps))) * s;
    }
};
