// Test fixture: one off-screen GL context and back end for the whole test program, and
// a world that draws with it. Where no EGL device exists the tests skip, saying so;
// under CI (the CI variable set) that is a failure instead, so CI always draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Graphics.h"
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
