#include "core/util/QuaternionQueue.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace {

// Euler angles in radians of a rotation composed z first, then x, then y.
engine::Vector3 toEulerRadians(const engine::Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(q);  // m[column][row]
    const float m12 = m[2][1];
    const float sx = glm::clamp(-m12, -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {x, y, z};
}

engine::Quaternion fromEulerRadians(const engine::Vector3& e) {
    const engine::Quaternion qx = glm::angleAxis(e.x, engine::Vector3(1, 0, 0));
    const engine::Quaternion qy = glm::angleAxis(e.y, engine::Vector3(0, 1, 0));
    const engine::Quaternion qz = glm::angleAxis(e.z, engine::Vector3(0, 0, 1));
    return qy * qx * qz;
}

float normaliseDegrees(float a) {
    if (a < -0.005729578f) a += 360.0f;
    if (a > 359.99426f) a -= 360.0f;
    return a;
}

}  // namespace

engine::Quaternion QuaternionQueue::Average() const {
    if (Count() == 0) return engine::Quaternion(1, 0, 0, 0);
    engine::Vector3 sum{0.0f};
    for (const engine::Quaternion& q : *this) {
        const engine::Vector3 e = toEulerRadians(q) * 57.29578f;
        sum += engine::Vector3(normaliseDegrees(e.x), normaliseDegrees(e.y), normaliseDegrees(e.z));
    }
    return fromEulerRadians(sum / static_cast<float>(Count()) * 0.017453292f);
}
