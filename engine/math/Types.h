// The engine's value types. y up, z forward, x right, left-handed; angles in degrees.
// Quaternion arithmetic is GLM's (the same numbers in either handedness); conventions
// that differ (Euler order, look rotation) live in the math helpers beside this file.
#pragma once

#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Color.h"

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // note: GLM's constructor order is (w, x, y, z)
using Matrix4x4 = glm::mat4;

// A quaternion from its components in stored order (x, y, z, w), as files write them.
inline Quaternion quaternionXYZW(float x, float y, float z, float w) { return Quaternion(w, x, y, z); }

// Axis directions: right = +x, up = +y, forward = +z.
namespace Vec3 {
inline constexpr Vector3 zero{0.f, 0.f, 0.f};
inline constexpr Vector3 one{1.f, 1.f, 1.f};
inline constexpr Vector3 right{1.f, 0.f, 0.f};
inline constexpr Vector3 left{-1.f, 0.f, 0.f};
inline constexpr Vector3 up{0.f, 1.f, 0.f};
inline constexpr Vector3 down{0.f, -1.f, 0.f};
inline constexpr Vector3 forward{0.f, 0.f, 1.f};
inline constexpr Vector3 back{0.f, 0.f, -1.f};
}  // namespace Vec3

inline constexpr Quaternion kIdentity{1.f, 0.f, 0.f, 0.f};

}  // namespace engine
