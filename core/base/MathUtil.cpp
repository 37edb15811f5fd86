/*
 * Rounding, comparison, time text and angle helpers without state of their own. The scalar
 * rounding functions all end in RoundHalfEven, and the vector and quaternion forms apply them to
 * each component, so the tie rule is decided in one place.
 */
#include "core/base/MathUtil.h"

#include <cfenv>
#include <cmath>

float MathUtil::RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which the game never changes from
    // round-to-nearest-even.
    return std::nearbyint(value);
}

// The value must be finite and fit an int, since the cast is undefined otherwise.
int MathUtil::RoundToInt(float value) { return static_cast<int>(RoundHalfEven(value)); }

// The multiple must not be zero. With 0.5, 1.25 becomes 2.5 steps, the tie goes to 2, and the
// result is 1.0.
float MathUtil::RoundToMultiple(float value, float multiple) { return RoundHalfEven(value / multiple) * multiple; }

engine::Vector3 MathUtil::RoundToMultiple(engine::Vector3 v, float multiple) {
    return {RoundToMultiple(v.x, multiple), RoundToMultiple(v.y, multiple), RoundToMultiple(v.z, multiple)};
}

engine::Quaternion MathUtil::RoundToMultiple(engine::Quaternion q, float multiple) {
    engine::Quaternion r = q;
    r.x = RoundToMultiple(q.x, multiple);
    r.y = RoundToMultiple(q.y, multiple);
    r.z = RoundToMultiple(q.z, multiple);
    r.w = RoundToMultiple(q.w, multiple);
    return r;
}

float MathUtil::LimitDecimalSpaces(float f, int spaces) {
    float p = std::pow(10.0f, static_cast<float>(spaces));
    return RoundHalfEven(f * p) / p;
}

engine::Vector3 MathUtil::LimitDecimalSpaces(engine::Vector3 v, int spaces) {
    return {LimitDecimalSpaces(v.x, spaces), LimitDecimalSpaces(v.y, spaces), LimitDecimalSpaces(v.z, spaces)};
}

engine::Vector3 MathUtil::RoundEulerToOrtho(engine::Vector3 e) {
    return LimitDecimalSpaces(RoundToMultiple(e, 90.0f), 0);
}

bool MathUtil::FloatsAreEqual(float f1, float f2) { return std::fabs(f1 - f2) < 0.001f; }

std::string MathUtil::TwoDigitTime(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string MathUtil::FloatToHoursMinutesSeconds(float f) {
    // Rounding to whole seconds comes first so that a carry reaches the minutes: 59.6 gives 60 and
    // then "0:01:00", not 60 in the seconds place.
    int s = RoundToInt(f);
    int hours = s / 3600;
    return std::to_string(hours) + ":" + TwoDigitTime(s / 60 - hours * 60) + ":" + TwoDigitTime(s % 60);
}

float MathUtil::CoordinatesToRad(float x, float y) {
    constexpr float halfPi = 1.5707964f, pi = 3.1415927f, threeHalfPi = 4.712389f;
    if (x == 0 && y == 0) return 0;
    if (y == 0 && x > 0) return 0;
    if (x == 0 && y > 0) return halfPi;
    if (y == 0 && x < 0) return pi;
    if (x == 0 && y < 0) return threeHalfPi;
    if (x > 0 && y > 0) return std::atan(y / x);
    // Each quadrant forms a positive quotient, so atan stays between 0 and pi/2 and the added
    // constant selects the quadrant. Here (-1, 1) gives pi/4 + pi/2.
    if (x < 0 && y > 0) return std::atan(x / -y) + halfPi;
    if (x < 0 && y < 0) return std::atan(y / x) + pi;
    if (x > 0 && y < 0) return std::atan(x / -y) + threeHalfPi;
    return 0;  // not a number
}
