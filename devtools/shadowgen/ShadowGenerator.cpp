/*
 * Computes a square image whose alpha depends on each pixel's distance from the middle, then saves
 * it as a PNG under the resources folder.
 */
#include "devtools/shadowgen/ShadowGenerator.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/render/ImageCodec.h"

namespace shadowgen {

namespace {
// Opacity at distance r from the middle, r = 1 at the rim: a bell, brought down to exactly
// nothing over the outer fifth.
float Opacity(float r) {
    if (r >= 1.0f) return 0.0f;
    const float bell = std::exp(-3.0f * r * r);
    // A smoothstep over r = 0.8 to 1 ends the bell without a visible edge. At r = 0.9, s is 0.5
    // and halves the bell's 0.088 to 0.044, an alpha of 11.
    const float s = std::clamp((r - 0.8f) / 0.2f, 0.0f, 1.0f);
    return bell * (1.0f - s * s * (3.0f - 2.0f * s));
}
}  // namespace

engine::Image DropShadow() {
    engine::Image image(Size, Size);
    const float half = Size / 2.0f;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Adding 0.5 samples pixel centres, so the image is symmetric: the outer columns lie
            // at -0.992 and 0.992.
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float a = Opacity(std::sqrt(dx * dx + dy * dy));
            // Sets the alpha byte alone.
            image.pixels[(static_cast<std::size_t>(y) * Size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return image;
}

bool writeAll(const std::filesystem::path& resources, std::string& error) {
    const std::filesystem::path file = resources / (std::string(ResourcePath) + ".png");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!engine::ImageCodec::savePng(DropShadow(), file)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace shadowgen
