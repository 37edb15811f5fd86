// Finite-value tests for what the headset reports: a NaN or an infinity in a pose must
// never reach the game, which keeps the last finite value instead.
#pragma once

#include <cmath>

#include "engine/math/Types.h"

inline bool IsFinite(float f) { return std::isfinite(f); }
inline bool IsFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Finite and not the zero quaternion, which turns every vector into zero.
inline bool IsValidRotation(const engine::Quaternion& q) {
    if (!(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w))) return false;
    return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w > 1e-6f;
}
