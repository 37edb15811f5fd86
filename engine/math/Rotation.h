// Rotation helpers with the engine's conventions: degrees; Euler angles applied z, then
// x, then y (euler(x, y, z) = rotY * rotX * rotZ), read back in [0, 360); look rotation
// with an up hint; shortest-path slerp; quaternions equal when their dot product is
// above 0.999999. Quaternion * vector rotates the vector (GLM's operator).
#pragma once

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/VectorMath.h"

namespace engine {

// Rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
inline Quaternion angleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = normalized(axis);
    if (n == Vector3(0.f)) return kIdentity;
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), n.x * s, n.y * s, n.z * s);
}

inline Quaternion euler(float x, float y, float z) {
    return angleAxis(y, Vec3::up) * angleAxis(x, Vec3::right) * angleAxis(z, Vec3::forward);
}
inline Quaternion euler(const Vector3& e) { return euler(e.x, e.y, e.z); }

// The angle wrapped into [0, 360).
inline float wrapAngle360(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0.f) a += 360.f;
    if (a >= 360.f) a = 0.f;
    return a;
}

// Euler angles (x, y, z) of a rotation, each in [0, 360). At x = +-90 (gimbal lock)
// z reads 0 and y carries the whole turn about the vertical.
inline Vector3 eulerAngles(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    const float m12 = 2.f * (y * z - w * x);
    const float m02 = 2.f * (x * z + w * y);
    const float m22 = 1.f - 2.f * (x * x + y * y);
    const float m10 = 2.f * (x * y + w * z);
    const float m11 = 1.f - 2.f * (x * x + z * z);
    const float m00 = 1.f - 2.f * (y * y + z * z);
    const float m01 = 2.f * (x * y - w * z);
    const float sx = clamp(-m12, -1.f, 1.f);
    const float cx = std::sqrt(m10 * m10 + m11 * m11);
    float ex, ey, ez;
    if (cx > 0.0005f) {
        ex = std::atan2(sx, cx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        ex = sx > 0.f ? kPi * 0.5f : -kPi * 0.5f;
        ey = sx > 0.f ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        ez = 0.f;
    }
    return {wrapAngle360(ex * kRad2Deg), wrapAngle360(ey * kRad2Deg), wrapAngle360(ez * kRad2Deg)};
}

inline float dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Same rotation as the engine compares them (q and -q are not equal under this test).
inline bool equal(const Quaternion& a, const Quaternion& b) { return dot(a, b) > 0.999999f; }

// Angle in degrees between two rotations, 0..180.
inline float angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(dot(a, b)), 1.f);
    return d > 0.999999f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

inline Quaternion normalized(const Quaternion& q) {
    const float m = std::sqrt(dot(q, q));
    if (m < kFloatEpsilon) return kIdentity;
    return Quaternion(q.w / m, q.x / m, q.y / m, q.z / m);
}

inline Quaternion inverse(const Quaternion& q) { return glm::inverse(q); }

// Rotation that turns direction `from` onto `to` about their common perpendicular.
inline Quaternion fromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = normalized(from), t = normalized(to);
    if (f == Vector3(0.f) || t == Vector3(0.f)) return kIdentity;
    const float d = glm::dot(f, t);
    if (d >= 1.f - 1e-6f) return kIdentity;
    if (d <= -1.f + 1e-6f) {
        Vector3 axis = glm::cross(Vec3::right, f);
        if (sqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec3::up, f);
        return angleAxis(180.f, axis);
    }
    const Vector3 c = glm::cross(f, t);
    return normalized(Quaternion(1.f + d, c.x, c.y, c.z));
}

// Rotation whose forward (+z) points along `forward` and whose up leans towards `up`.
// A zero forward gives identity; an up parallel to forward turns forward the shortest way.
inline Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vec3::up) {
    const Vector3 z = normalized(forward);
    if (z == Vector3(0.f)) return kIdentity;
    const Vector3 xr = glm::cross(up, z);
    const float xm = magnitude(xr);
    if (xm < 1e-6f) return fromToRotation(Vec3::forward, z);
    const Vector3 x = xr / xm;
    const Vector3 y = glm::cross(z, x);
    return normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

// Spherical blend along the shorter arc, t clamped to 0..1.
inline Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, clamp01(t)); }
inline Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }

// Normalised linear blend along the shorter arc, t clamped to 0..1 (cheaper than slerp).
inline Quaternion lerp(const Quaternion& a, Quaternion b, float t) {
    t = clamp01(t);
    if (dot(a, b) < 0.f) b = Quaternion(-b.w, -b.x, -b.y, -b.z);
    return normalized(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                 a.z + (b.z - a.z) * t));
}

// Turns `from` towards `to` by at most maxDegrees.
inline Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float a = angle(from, to);
    if (a == 0.f) return to;
    return slerpUnclamped(from, to, std::min(1.f, maxDegrees / a));
}

// Angle in degrees (0..360) and unit axis of a rotation.
inline void toAngleAxis(const Quaternion& q, float& degrees, Vector3& axis) {
    const Quaternion n = normalized(q);
    const float w = clamp(n.w, -1.f, 1.f);
    degrees = 2.f * std::acos(w) * kRad2Deg;
    const float s = std::sqrt(std::max(0.f, 1.f - w * w));
    axis = s > 1e-6f ? Vector3(n.x / s, n.y / s, n.z / s) : Vec3::right;
}

}  // namespace engine
