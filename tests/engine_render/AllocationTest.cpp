// Submitting a frame is a hot path: once the buffers have grown to the scene, collecting
// and submitting it allocates nothing. Counts every operator new.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

using namespace engine;

TEST(Allocation, SubmittingAFrameAllocatesNothing) {
    World world;
    auto mesh = std::make_shared<Mesh>("tri");
    mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->setTriangles({0, 1, 2});
    auto mat = std::make_shared<Material>("Standard", "m");
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = world.createObject("piece");
        o.addComponent<MeshFilter>().setSharedMesh(mesh);
        auto& r = o.addComponent<MeshRenderer>();
        r.setSharedMaterials({mat, mat});
        MaterialPropertyBlock block;
        block.setColor("_Color", Colors::red);
        r.setPropertyBlock(block);
        renderers.push_back(&r);
    }
    world.createObject("camera").addComponent<Camera>();
    auto& pictureCamera = world.createObject("picture").addComponent<Camera>();
    pictureCamera.targetTexture = std::make_shared<RenderTexture>(16, 16);
    world.createObject("sun").addComponent<Light>();

    auto frame = [&](int i) {
        // Each frame changes a global shader value and moves one renderer, so the measured frames
        // carry new data and can't pass just by repeating an unchanged one.
        Shader::setGlobalVector("_leftHitPos", {float(i), 0, 0, 0});
        renderers[static_cast<std::size_t>(i) % renderers.size()]->transform().setPosition({float(i), 0, 0});
        world.step(1.f / 72.f);
    };
    for (int i = 0; i < 3; ++i) frame(i);  // buffers grow to the scene
    // Only the difference from this count matters, so building the scene and the three warm-up
    // frames are left out. Anything that allocates on first use has to happen before this line.
    const long before = tess::allocationCount();
    for (int i = 3; i < 30; ++i) frame(i);
    // The warm-up never calls `render()` directly, so this also checks that a camera drawn on
    // request needs no buffer of its own at first use.
    pictureCamera.render();
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // Fifty renderers with two materials each make 100 entries, which proves that the frames
    // counted above really submitted the scene.
    EXPECT_EQ(Graphics::of(world).nullBackend().lastFrame().size(), 100u);
}
