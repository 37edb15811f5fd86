// The packaged drop-shadow image is what the generator draws, pixel for pixel, and reads as
// a soft black disc: darkest in the middle, fading along every radius to nothing well
// before the image's edges.
#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/shadowgen/ShadowGenerator.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageCodec.h"

namespace {

const std::filesystem::path kPackaged = std::filesystem::path(TESS_SOURCE_DIR) / "resources";

engine::Image Packaged() {
    engine::Resources::setRoots({kPackaged});
    const auto bytes = engine::Resources::loadBytes(shadowgen::ResourcePath);
    engine::Image image;
    std::string why;
    if (!bytes || !engine::ImageCodec::decodePng(*bytes, image, why)) ADD_FAILURE() << "run shadowgen from the repository root " << why;
    return image;
}

}  // namespace

TEST(DropShadowImage, RedrawingItChangesNoPixel) {
    const engine::Image packaged = Packaged();
    const engine::Image drawn = shadowgen::DropShadow();
    ASSERT_EQ(packaged.width, drawn.width);
    ASSERT_EQ(packaged.height, drawn.height);
    EXPECT_TRUE(packaged.pixels == drawn.pixels) << "run shadowgen from the repository root";
}

TEST(DropShadowImage, ASoftBlackDiscThatIsGoneBeforeTheEdges) {
    const engine::Image image = Packaged();
    ASSERT_EQ(image.width, shadowgen::Size);
    const int n = image.width, mid = n / 2;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) EXPECT_EQ(image.pixels[i] + image.pixels[i + 1] + image.pixels[i + 2], 0);
    EXPECT_GT(image.at(mid, mid).a, 0.95f);
    // Every edge pixel, corners included, is clear: the square never shows.
    for (int i = 0; i < n; ++i)
        for (auto [x, y] : {std::pair{i, 0}, std::pair{i, n - 1}, std::pair{0, i}, std::pair{n - 1, i}})
            ASSERT_EQ(image.at(x, y).a, 0.f) << x << "," << y;
    // Along each of the four half-axes the opacity never rises going out.
    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        float last = 2.f;
        for (int s = 0; s < mid; ++s) {
            const float a = image.at(mid + dx * s - (dx < 0), mid + dy * s - (dy < 0)).a;
            EXPECT_LE(a, last) << dx << "," << dy << " step " << s;
            last = a;
        }
    }
    EXPECT_GT(image.at(mid + n / 4, mid).a, 0.2f);  // soft, not a dot
}
