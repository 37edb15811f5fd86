// Colours: four floats r, g, b, a from 0 to 1 (values above 1 are allowed for bright
// colours), the byte form Color32, and the hue/saturation/value conversions.
// Plain data; every operation is a small inline function.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Color&, const Color&) = default;

    float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }

    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend Color operator*(float f, Color x) { return x * f; }
    friend Color operator/(Color x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }

    // The same colour with another alpha.
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return std::max(r, std::max(g, b)); }

    static constexpr Color rgb(float r, float g, float b) { return {r, g, b, 1.f}; }
};

namespace Colors {
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color cyan{0, 1, 1, 1};
inline constexpr Color magenta{1, 0, 1, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

// Equal as the engine compares colours: squared difference below 9.99999944e-11.
inline bool equal(const Color& x, const Color& y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
}

// Component-wise blend; lerp clamps t to 0..1, lerpUnclamped does not.
inline Color lerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Color lerp(const Color& x, const Color& y, float t) { return lerpUnclamped(x, y, std::clamp(t, 0.f, 1.f)); }

struct Hsv {
    float h = 0, s = 0, v = 0;  // each 0..1
};

// Hue, saturation and value of the colour's r, g, b (alpha is not part of it).
inline Hsv rgbToHsv(const Color& c) {
    const float mx = std::max(c.r, std::max(c.g, c.b));
    const float mn = std::min(c.r, std::min(c.g, c.b));
    const float delta = mx - mn;
    Hsv out;
    out.v = mx;
    if (mx <= 0.f || delta <= 0.f) return out;  // black or grey: hue and saturation 0
    out.s = delta / mx;
    float h;
    if (c.r >= mx)
        h = (c.g - c.b) / delta;
    else if (c.g >= mx)
        h = 2.f + (c.b - c.r) / delta;
    else
        h = 4.f + (c.r - c.g) / delta;
    h /= 6.f;
    if (h < 0.f) h += 1.f;
    out.h = h;
    return out;
}

// The opaque colour of a hue, saturation and value (hue wraps; `hdr` false clamps to 0..1).
inline Color hsvToRgb(float h, float s, float v, bool hdr = true) {
    Color c{v, v, v, 1.f};
    if (s > 0.f) {
        float hh = (h - std::floor(h)) * 6.f;
        const int sector = static_cast<int>(std::floor(hh)) % 6;
        const float f = hh - std::floor(hh);
        const float p = v * (1.f - s);
        const float q = v * (1.f - s * f);
        const float t = v * (1.f - s * (1.f - f));
        switch (sector) {
            case 0: c = {v, t, p, 1.f}; break;
            case 1: c = {q, v, p, 1.f}; break;
            case 2: c = {p, v, t, 1.f}; break;
            case 3: c = {p, q, v, 1.f}; break;
            case 4: c = {t, p, v, 1.f}; break;
            default: c = {v, p, q, 1.f}; break;
        }
    }
    if (!hdr) {
        c.r = std::clamp(c.r, 0.f, 1.f);
        c.g = std::clamp(c.g, 0.f, 1.f);
        c.b = std::clamp(c.b, 0.f, 1.f);
    }
    return c;
}
inline Color hsvToRgb(const Hsv& hsv, bool hdr = true) { return hsvToRgb(hsv.h, hsv.s, hsv.v, hdr); }

// Four bytes 0..255; converting from Color clamps to 0..1 and rounds halves to even.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;

    static Color32 from(const Color& c) {
        auto byte = [](float f) {
            return static_cast<std::uint8_t>(std::nearbyint(std::clamp(f, 0.f, 1.f) * 255.f));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

}  // namespace engine
