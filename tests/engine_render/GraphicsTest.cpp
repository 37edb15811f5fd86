/*
 * Runs small worlds through a frame and checks which cameras, draws, lights and settings reach the
 * null back end. The helpers fill a World, world.step() draws it, and the tests then read the
 * record kept by the world's Graphics. Cameras and renderers are recognised in that record by
 * address. A new drawing replaces the record, so its checks come before the next step or render().
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Routine.h"

using namespace engine;

namespace {

MeshPtr triangle() {
    auto m = std::make_shared<Mesh>("triangle");
    m->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->setTriangles({0, 1, 2});
    return m;
}

MeshRenderer& addRenderer(World& world, const char* name, int layer, const MeshPtr& mesh, const MaterialPtr& mat) {
    SceneObject& o = world.createObject(name);
    o.setLayer(layer);
    o.addComponent<MeshFilter>().setSharedMesh(mesh);
    auto& r = o.addComponent<MeshRenderer>();
    r.setSharedMaterial(mat);
    return r;
}

// The mask has one bit per layer number: 1u << 9 sees layer 9 only, ~0u sees all 32.
Camera& addCamera(World& world, const char* name, float depth, std::uint32_t mask) {
    auto& c = world.createObject(name).addComponent<Camera>();
    c.depth = depth;
    c.cullingMask = mask;
    return c;
}

}  // namespace

TEST(Graphics, CamerasDrawTargetsFirstThenByDepthAndSeeOnlyTheirLayers) {
    World world;
    auto mat = std::make_shared<Material>("Unlit", "m");
    MeshRenderer& piece = addRenderer(world, "piece", 8, triangle(), mat);
    MeshRenderer& grid = addRenderer(world, "grid", 9, triangle(), mat);
    Camera& overlay = addCamera(world, "overlay", 5, 1u << 9);
    Camera& main = addCamera(world, "main", 0, ~0u);
    // Depth 10 would put this camera last; the target set on the next line moves it to the front.
    Camera& picture = addCamera(world, "picture", 10, 1u << 8);
    picture.targetTexture = std::make_shared<RenderTexture>(64, 64);
    // Depth -1 would come before main, so the count of three and main's place both show that a
    // disabled camera is skipped.
    Camera& off = addCamera(world, "off", -1, ~0u);
    off.setEnabled(false);

    world.step(0.02f);
    const NullRenderBackend& null = Graphics::of(world).nullBackend();
    const auto& views = null.lastCameras();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].source, &picture);
    EXPECT_EQ(views[1].source, &main);
    EXPECT_EQ(views[2].source, &overlay);
    EXPECT_EQ(views[0].target, picture.targetTexture.get());
    EXPECT_EQ(views[1].target, nullptr);

    // The lists are compared in order as well as content, so main must see piece before grid.
    struct Case {
        const CameraView& view;
        std::vector<const void*> sees;
    } cases[] = {{views[0], {&piece}}, {views[1], {&piece, &grid}}, {views[2], {&grid}}};
    for (const Case& c : cases) {
        std::vector<const void*> seen;
        for (const DrawItem* d : null.drawsSeenBy(c.view)) seen.push_back(d->source);
        EXPECT_EQ(seen, c.sees);
    }

    // A switched-off camera renders once when asked, alone, into its target.
    off.targetTexture = std::make_shared<RenderTexture>(32, 16);
    off.backgroundColor = Colors::red;
    // Needs no world.step() and works although the camera is disabled.
    off.render();
    ASSERT_EQ(null.lastCameras().size(), 1u);
    EXPECT_EQ(null.lastCameras()[0].source, &off);
    Image pixels;
    ASSERT_TRUE(Graphics::of(world).readPixels(*off.targetTexture, pixels));
    EXPECT_EQ(pixels.width, 32);
    EXPECT_EQ(pixels.height, 16);
    // Columns run 0 to 31 and rows 0 to 15, so this corner is red only if the fill reaches the far
    // end of the target.
    EXPECT_EQ(pixels.at(31, 15), Colors::red);
    // A target nothing drew into has nothing to read.
    EXPECT_FALSE(Graphics::of(world).readPixels(RenderTexture(8, 8), pixels));
}

TEST(Graphics, FrameCarriesDirectionalLightsAmbientAndFog) {
    World world;
    SceneObject& sun = world.createObject("sun");
    sun.transform().setRotation(euler(90, 0, 0));  // pointing down
    Light& sunLight = sun.addComponent<Light>();
    sunLight.color = Colors::cyan;
    sunLight.intensity = 0.5f;
    // A point light is not in the recorded list, which is why one light is expected and not two.
    world.createObject("lamp").addComponent<Light>().type = LightType::Point;
    Graphics& g = Graphics::of(world);
    g.settings().ambientLight = Colors::gray;
    g.settings().fog.enabled = true;
    g.settings().fog.mode = FogMode::Linear;
    g.settings().fog.endDistance = 12.f;

    world.step(0.02f);
    const auto& lights = g.nullBackend().lastLights();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_NEAR(lights[0].direction.y, -1.f, 1e-5f);
    EXPECT_EQ(lights[0].color, Colors::cyan);
    EXPECT_EQ(lights[0].intensity, 0.5f);
    EXPECT_EQ(g.nullBackend().lastSettings().ambientLight, Colors::gray);
    EXPECT_TRUE(g.nullBackend().lastSettings().fog.enabled);
    EXPECT_EQ(g.nullBackend().lastSettings().fog.endDistance, 12.f);

    sun.setActive(false);
    world.step(0.02f);
    EXPECT_TRUE(g.nullBackend().lastLights().empty());
}

namespace {
struct EndOfFrameWatcher : Behaviour {
    // Starts at a value no real count reaches, so a routine that never resumed fails the test.
    std::uint64_t framesSeen = ~0ull;
    void onStarted() override {
        // The lambda takes self as a parameter instead of capturing it: a coroutine keeps its
        // parameters while suspended, but the closure is a temporary that is gone by the time
        // co_await resumes.
        startRoutine([](EndOfFrameWatcher* self) -> Routine {
            co_await end_of_frame();
            self->framesSeen = Graphics::of(self->world()).frameCount();
        }(this));
    }
};
}  // namespace

TEST(Graphics, EndOfFrameWaitsSeeTheFrameDrawn) {
    World world;
    auto& watcher = world.createObject("w").addComponent<EndOfFrameWatcher>();
    // This world has no camera or renderer, so Graphics is asked for by hand before the step.
    Graphics::of(world);
    world.step(0.02f);
    // Resuming before the drawing would give 0.
    EXPECT_EQ(watcher.framesSeen, 1u);
}
