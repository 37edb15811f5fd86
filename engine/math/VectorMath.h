// Vector helpers with the engine's exact edge rules: normalising a vector of length
// 1e-5 or less gives zero, the angle of a near-zero vector is 0, two vectors are equal
// when their squared difference is below 9.99999944e-11. Inline, no state.
#pragma once

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Types.h"

namespace engine {

// Compared with squared lengths, so it stands for a distance of about 1e-5 and needs no square
// root.
inline constexpr float kVectorEqualSqr = 9.99999944e-11f;
inline constexpr float kNormalizeEpsilon = 1e-5f;
inline constexpr float kEpsilonNormalSqrt = 1e-15f;

inline float sqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float sqrMagnitude(const Vector2& v) { return v.x * v.x + v.y * v.y; }
inline float magnitude(const Vector3& v) { return std::sqrt(sqrMagnitude(v)); }
inline float magnitude(const Vector2& v) { return std::sqrt(sqrMagnitude(v)); }
inline float distance(const Vector3& a, const Vector3& b) { return magnitude(a - b); }
inline float distance(const Vector2& a, const Vector2& b) { return magnitude(a - b); }

inline Vector3 normalized(const Vector3& v) {
    const float m = magnitude(v);
    // The zero result doubles as a failure mark: angleAxis, fromToRotation and lookRotation test
    // for it. A NaN length also fails the comparison and gives zero.
    return m > kNormalizeEpsilon ? v / m : Vector3(0.f);
}
inline Vector2 normalized(const Vector2& v) {
    const float m = magnitude(v);
    return m > kNormalizeEpsilon ? v / m : Vector2(0.f);
}

inline bool equal(const Vector3& a, const Vector3& b) { return sqrMagnitude(a - b) < kVectorEqualSqr; }
inline bool equal(const Vector2& a, const Vector2& b) { return sqrMagnitude(a - b) < kVectorEqualSqr; }

// Unsigned angle in degrees, 0..180; 0 when either vector is (near) zero.
inline float angle(const Vector3& from, const Vector3& to) {
    // One root of the product gives the product of both lengths. The limit applies to that
    // product, so a short vector paired with a long one can still be measured.
    const float denom = std::sqrt(sqrMagnitude(from) * sqrMagnitude(to));
    if (denom < kEpsilonNormalSqrt) return 0.f;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    const float d = clamp(glm::dot(from, to) / denom, -1.f, 1.f);
    return std::acos(d) * kRad2Deg;
}
inline float angle(const Vector2& from, const Vector2& to) {
    const float denom = std::sqrt(sqrMagnitude(from) * sqrMagnitude(to));
    if (denom < kEpsilonNormalSqrt) return 0.f;
    const float d = clamp(glm::dot(from, to) / denom, -1.f, 1.f);
    return std::acos(d) * kRad2Deg;
}
// Angle from `from` to `to`, negative when the turn about `axis` is clockwise seen from its tip.
inline float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign depends on the axis, so its length doesn't matter. Right to up about forward
    // gives +90, up to right gives -90; a zero dot product counts as positive.
    const float a = angle(from, to);
    const Vector3 c = glm::cross(from, to);
    return a * sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
}

inline Vector3 lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * clamp01(t); }
// Extrapolates outside 0..1: between 0 and 10, t = 1.5 gives 15 where lerp stops at 10.
inline Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector2 lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * clamp01(t); }

inline Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sq = sqrMagnitude(to);
    // The sign check matters because squaring would hide a negative step; such a step moves away
    // from the target instead. The zero test prevents a division by zero below.
    if (sq == 0.f || (maxDistanceDelta >= 0.f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

// Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
// 0) gives 6 / 4 = 1.5 times onNormal, so (3, 0, 0).
inline Vector3 project(const Vector3& v, const Vector3& onNormal) {
    const float sq = glm::dot(onNormal, onNormal);
    if (sq < kFloatEpsilon) return Vector3(0.f);
    return onNormal * (glm::dot(v, onNormal) / sq);
}
// A zero planeNormal leaves v unchanged, since project then returns zero.
inline Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - project(v, planeNormal);
}
// The normal must have unit length, as it is not normalised here. (1, -1, 0) against (0, 1, 0)
// gives (1, 1, 0).
inline Vector3 reflect(const Vector3& dir, const Vector3& normal) {
    return -2.f * glm::dot(normal, dir) * normal + dir;
}
inline Vector3 clampMagnitude(const Vector3& v, float maxLength) {
    const float sq = sqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

// Spring towards target per axis, never overshooting; `velocity` carries over.
// A non-positive deltaTime changes nothing.
inline Vector3 smoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = kInfinity) {
    // Written as a negation so that a NaN deltaTime returns here too, with velocity untouched.
    if (!(deltaTime > 0.f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it; at x = 1 it gives about 0.368.
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = sqrMagnitude(change);
    // Limits the length of the whole vector, not each axis, so the direction of travel is kept.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    // The working target moves closer when change was limited; originalTo keeps the real one for
    // the overshoot test.
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    Vector3 output = target + (change + temp) * e;
    // Positive once output has passed the target: going from 0 to 10, an output of 11 gives 10 *
    // 1. Snapping to the target also brings velocity to zero.
    if (glm::dot(originalTo - current, output - originalTo) > 0.f) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

inline Vector3Int roundToInt(const Vector3& v) { return {roundToInt(v.x), roundToInt(v.y), roundToInt(v.z)}; }
// Floors before the cast, which alone would cut towards zero: -0.5 gives -1, not 0. Each component
// must fit in an int.
inline Vector3Int floorToInt(const Vector3& v) { return {floorToInt(v.x), floorToInt(v.y), floorToInt(v.z)}; }
inline Vector3 toVector3(const Vector3Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

}  // namespace engine
