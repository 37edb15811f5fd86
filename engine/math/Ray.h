// A half line: an origin and a unit direction (normalised when made).
#pragma once

#include "engine/math/Types.h"
#include "engine/math/VectorMath.h"

namespace engine {

struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& dir) : origin(o), direction(normalized(dir)) {}

    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
