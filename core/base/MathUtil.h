// Rounding onto the grid's raster (halves to even, as grid coordinates are derived),
// float comparison, time texts and the angle of a 2D point. Stateless.
#pragma once

#include <string>

#include "engine/math/Types.h"

class MathUtil {
public:
    // Nearest integer as a float, a value exactly halfway going to the even neighbour.
    static float RoundHalfEven(float value);
    static int RoundToInt(float value);

    static float RoundToMultiple(float value, float multiple);
    static engine::Vector3 RoundToMultiple(engine::Vector3 value, float multiple);
    static engine::Quaternion RoundToMultiple(engine::Quaternion value, float multiple);  // not renormalised
    static float LimitDecimalSpaces(float f, int spaces);
    static engine::Vector3 LimitDecimalSpaces(engine::Vector3 v, int spaces);
    // Each angle to a multiple of 90 (so 45 gives 0 and 135 gives 180).
    static engine::Vector3 RoundEulerToOrtho(engine::Vector3 eulerAngles);
    static bool FloatsAreEqual(float f1, float f2);
    // 125.4 gives "0:02:05".
    static std::string FloatToHoursMinutesSeconds(float f);
    static std::string TwoDigitTime(int value);
    // Counter-clockwise angle of (x, y) from +x in radians, in [0, 2 pi).
    static float CoordinatesToRad(float x, float y);
};
