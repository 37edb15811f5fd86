/*
 * Converts colours to hue, saturation and brightness with the engine's helpers, changes them there
 * and converts back. A blend runs FromColor on both ends, Lerp on the results and ToColor on the
 * outcome. The setters overwrite one field and write to thisColor, and their int forms only scale
 * and forward.
 */
#include "core/base/Colorx.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

HSBColor HSBColor::FromColor(engine::Color c) {
    engine::Hsv hsv = engine::rgbToHsv(c);
    return {hsv.h, hsv.s, hsv.v, c.a};
}

engine::Color HSBColor::ToColor() const { return engine::hsvToRgb(h, s, b).withAlpha(a); }

HSBColor HSBColor::Lerp(HSBColor a, HSBColor b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    HSBColor out;
    out.b = a.b + (b.b - a.b) * t;
    out.a = a.a + (b.a - a.a) * t;
    // A black end has no meaningful hue or saturation, so the other end supplies both and only
    // brightness fades: black to red at t 0.5 is red at half brightness.
    if (a.b == 0) {
        out.h = b.h;
        out.s = b.s;
    } else if (b.b == 0) {
        out.h = a.h;
        out.s = a.s;
    } else {
        out.s = a.s + (b.s - a.s) * t;
        if (a.s == 0) {
            out.h = b.h;
        } else if (b.s == 0) {
            out.h = a.h;
        } else {
            // Hues 0.9 and 0.1 differ by -288 degrees, which becomes +72, so t 0.25 gives 0.95
            // instead of running back through 0.7.
            float diff = (b.h - a.h) * 360.0f;
            diff -= 360.0f * std::round(diff / 360.0f);  // into -180..180: the shorter way round
            float h = a.h + diff / 360.0f * t;
            h -= std::floor(h);
            out.h = h;
        }
    }
    return out;
}

engine::Color Colorx::Slerp(engine::Color a, engine::Color b, float t) {
    return HSBColor::Lerp(HSBColor::FromColor(a), HSBColor::FromColor(b), t).ToColor();
}

void Colorx::H(engine::Color c, int hue0to360, engine::Color& thisColor) {
    // The cast avoids integer division and selects the float overload: 90 becomes 0.25.
    H(c, static_cast<float>(hue0to360) / 360.0f, thisColor);
}

void Colorx::H(engine::Color c, float hue0to1, engine::Color& thisColor) {
    HSBColor hsb = HSBColor::FromColor(c);
    hsb.h = hue0to1;
    thisColor = hsb.ToColor();
}

void Colorx::S(engine::Color c, int saturation0to360, engine::Color& thisColor) {
    S(c, static_cast<float>(saturation0to360) / 360.0f, thisColor);
}

void Colorx::S(engine::Color c, float saturation0to1, engine::Color& thisColor) {
    HSBColor hsb = HSBColor::FromColor(c);
    hsb.s = saturation0to1;
    thisColor = hsb.ToColor();
}

void Colorx::B(engine::Color c, int brightness0to360, engine::Color& thisColor) {
    B(c, static_cast<float>(brightness0to360) / 360.0f, thisColor);
}

void Colorx::B(engine::Color c, float brightness0to1, engine::Color& thisColor) {
    HSBColor hsb = HSBColor::FromColor(c);
    hsb.b = brightness0to1;
    thisColor = hsb.ToColor();
}
