// Test fixture: one off-screen GL context and back end for the whole test program, and
// a world that draws with it. Where no EGL device exists the tests skip, saying so;
// under CI (the CI variable set) that is a failure instead, so CI always draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"

class OffscreenGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (context) return;
        context = engine::OffscreenContext::create(why);
        if (context) backend = engine::GlRenderBackend::create(*context, why);
        if (!backend) context.reset();
    }
    static void TearDownTestSuite() {
        backend.reset();
        context.reset();
    }

    void SetUp() override {
        if (!backend) {
            if (std::getenv("CI")) FAIL() << "No off-screen OpenGL under CI: " << why;
            GTEST_SKIP() << "No EGL device here, so nothing is drawn: " << why;
        }
        engine::Graphics::of(world).setBackend(backend.get());
    }

    engine::World world;
    static inline std::unique_ptr<engine::OffscreenContext> context;
    static inline std::unique_ptr<engine::GlRenderBackend> backend;
    static inline std::string why;
};

// Compares a drawn picture with the committed golden one: each channel within 8/255 on at
// least 99.5 % of the pixels. A failing run writes what it drew beside the test binary
// as "<name>.actual.png"; with TESS_UPDATE_GOLDEN=1 it writes the golden picture instead.
inline void ExpectGoldenPicture(const engine::Image& picture, const std::filesystem::path& golden,
                                const std::string& renderer) {
    using namespace engine;
    if (std::getenv("TESS_UPDATE_GOLDEN")) {
        ASSERT_TRUE(ImageCodec::savePng(picture, golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    const auto file = readWholeFile(golden);
    ASSERT_TRUE(file.has_value()) << "missing golden picture " << golden;
    Image expected;
    std::string why;
    ASSERT_TRUE(ImageCodec::decodePng(std::vector<std::uint8_t>(file->begin(), file->end()), expected, why)) << why;
    ASSERT_EQ(expected.width, picture.width);
    ASSERT_EQ(expected.height, picture.height);
    std::size_t good = 0;
    const std::size_t n = picture.pixels.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        bool ok = true;
        for (std::size_t c = 0; c < 4; ++c)
            ok &= std::abs(int(picture.pixels[i * 4 + c]) - int(expected.pixels[i * 4 + c])) <= 8;
        good += ok;
    }
    const double within = n ? static_cast<double>(good) / static_cast<double>(n) : 0.0;
    const std::string actual = golden.stem().string() + ".actual.png";
    if (within < 0.995) ImageCodec::savePng(picture, actual);
    EXPECT_GE(within, 0.995) << "drawn with " << renderer << "; see " << actual;
}
