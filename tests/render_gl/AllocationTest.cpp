// A steady frame drawn by the GL back end allocates nothing of ours: once its meshes are
// uploaded and its programs built, collecting, ordering and drawing reuse their buffers.
// Counts every operator new of the program (the driver's own C allocations are not ours).

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "puzzle/Loading.h"
#include "puzzle/PuzzleParser.h"
#include "puzzle/PuzzlePicture.h"
#include "tests/render_gl/OffscreenGl.h"

using namespace engine;

using GlAllocation = OffscreenGl;

TEST_F(GlAllocation, ASteadyFrameOfAWholePuzzleAllocatesNothing) {
    std::shared_ptr<Tessorin::Level> level;
    Tessorin::PuzzleParser_1 parser;
    ASSERT_TRUE(parser.LevelFromJson(Loading::LoadPuzzleJsonIntoString("v1_04_bird"), level));
    Tessorin::PuzzlePicture::Build(world, *level);
    world.createObject("sun").addComponent<Light>().transform().setRotation(euler(50, -30, 0));
    auto& cam = world.createObject("camera").addComponent<Camera>();
    cam.transform().setPositionAndRotation({0, 0, -0.5f}, Quaternion(1, 0, 0, 0));
    auto& picture = world.createObject("picture").addComponent<Camera>();
    picture.targetTexture = std::make_shared<RenderTexture>(64, 64);
    Graphics::of(world).setScreenSize(160, 120);
    for (int i = 0; i < 3; ++i) world.step(1.f / 72);
    const long before = tess::allocationCount();
    for (int i = 0; i < 10; ++i) world.step(1.f / 72);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    EXPECT_GT(backend->lastStats().drawCalls, 6);
}
