// Scalar helpers with the engine's edge rules: degrees, clamped blends, wrapping,
// ping-pong, damping, and rounding that sends halves to the even neighbour
// (std::nearbyint under the default rounding mode). All inline, no state.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159274f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The smallest positive float, as the engine's float epsilon.
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.f, 1.f); }

inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// Where `v` lies between a and b, clamped to 0..1; 0 when a equals b.
inline float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.f; }

// Rounds halves to even: 2.5 -> 2, 3.5 -> 4, -0.5 -> 0.
inline float round(float f) { return std::nearbyint(f); }
inline int roundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
inline int floorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int ceilToInt(float f) { return static_cast<int>(std::ceil(f)); }
inline float sign(float f) { return f >= 0.f ? 1.f : -1.f; }  // the engine's sign: 0 gives 1

// Close enough to count as the same float, scaled to the values' size.
inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kFloatEpsilon * 8.f);
}

// t wrapped into 0..length.
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.f, length); }
// t bounced back and forth between 0 and length.
inline float pingPong(float t, float length) {
    t = repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

// Shortest difference between two angles in degrees, in -180..180.
inline float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

// Hermite ease between from and to, t clamped to 0..1.
inline float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}

// Critically damped spring towards target (never overshoots it). `velocity` carries
// over between calls. A non-positive deltaTime changes nothing (no division by zero).
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = kInfinity) {
    if (!(deltaTime > 0.f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    if ((originalTo - current > 0.f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

}  // namespace engine
