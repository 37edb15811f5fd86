#include "core/base/Colorx.h"

#include <algorithm>
#include <cmath>

HSBColor HSBColor::FromColor(engine::Color c) {
    HSBColor out;
    out.a = c.a;
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    out.b = mx;
    if (mx <= 0) return out;
    float delta = mx - mn;
    out.s = delta / mx;
    if (delta <= 0) return out;
    float h;
    if (mx == c.r)
        h = (c.g - c.b) / delta;
    else if (mx == c.g)
        h = 2 + (c.b - c.r) / delta;
    else
        h = 4 + (c.r - c.g) / delta;
    h /= 6;
    if (h < 0) h += 1;
    out.h = h;
    return out;
}

engine::Color HSBColor::ToColor() const {
    float v = b;
    if (s <= 0) return {v, v, v, a};
    float hh = (h - std::floor(h)) * 6;
    int sector = static_cast<int>(hh) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

HSBColor HSBColor::Lerp(HSBColor a, HSBColor b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    HSBColor out;
    out.b = a.b + (b.b - a.b) * t;
    out.a = a.a + (b.a - a.a) * t;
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
