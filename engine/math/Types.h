// The engine's value types. y up, z forward, x right, left-handed; angles in degrees.
// Quaternion arithmetic is GLM's (the same numbers in either handedness); conventions
// that differ (Euler order, look rotation) live in the math helpers beside this file.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // note: GLM's constructor order is (w, x, y, z)
using Matrix4x4 = glm::mat4;

// Four floats from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
