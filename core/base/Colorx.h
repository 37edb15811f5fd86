// Colour blending through hue, saturation and brightness, so a blend between two
// colours passes through saturated colours (red to blue goes through magenta) instead of
// greying out. Stateless.
#pragma once

#include "engine/math/Types.h"

// Hue, saturation, brightness and alpha, each 0..1.
struct HSBColor {
    float h = 0, s = 0, b = 0, a = 1;

    static HSBColor FromColor(engine::Color c);
    engine::Color ToColor() const;
    // t clamped to 0..1; the hue moves the shorter way round and takes the other end's
    // hue when one end is black or grey.
    static HSBColor Lerp(HSBColor a, HSBColor b, float t);
};

class Colorx {
public:
    static engine::Color Slerp(engine::Color a, engine::Color b, float t);
};
