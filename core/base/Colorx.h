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

    // Write `c` with one of hue, saturation or brightness replaced into thisColor; alpha is
    // kept. The int forms take 0..360, the float forms 0..1 (pass a float, not a double:
    // a double literal would fit both).
    static void H(engine::Color c, int hue0to360, engine::Color& thisColor);
    static void H(engine::Color c, float hue0to1, engine::Color& thisColor);
    static void S(engine::Color c, int saturation0to360, engine::Color& thisColor);
    static void S(engine::Color c, float saturation0to1, engine::Color& thisColor);
    static void B(engine::Color c, int brightness0to360, engine::Color& thisColor);
    static void B(engine::Color c, float brightness0to1, engine::Color& thisColor);
};
