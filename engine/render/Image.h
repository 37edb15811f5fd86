// A picture in memory: 8-bit RGBA pixels, rows from the top, as render targets are read
// back into and as the PNG and JPEG encoders take them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, r g b a

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Colour of the pixel at column x, row y from the top.
    Color at(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    }
    // Every pixel set to `c` (clamped to 0..1, rounded to bytes).
    void fill(const Color& c);
};

}  // namespace engine
