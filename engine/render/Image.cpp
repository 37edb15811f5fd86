/*
 * Fills a picture with one colour, converted to bytes once and repeated per pixel; 0.5 becomes
 * 128, -1 becomes 0.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::fill(const Color& c) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    const std::uint8_t rgba[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
}

}  // namespace engine
