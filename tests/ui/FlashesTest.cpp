// Flashes, swaps and pings: a zero-length flash, a revert from half way, repeated pings
// keeping their first parameters.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "ui/EdgePing.h"
#include "ui/Flashes.h"
#include "ui/shapes/CenteredAutoCube.h"

namespace {

// Adds a renderer with a material of its own in the given colour, so that no two tests share one.
// The object owns the component, and the caller gets a reference to it.
engine::MeshRenderer& renderer(engine::SceneObject& o, engine::Color c) {
    auto& r = o.addComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>("Standard", "m");
    m->setColor(c);
    r.setSharedMaterial(m);
    return r;
}

}  // namespace

// Flash(0) must be back on the original colour without a frame in between. Flash(1) shows its
// colour at once, and 60 frames (1.2 s) take it past its end.
TEST(ColorFlash, AZeroLengthFlashEndsOnTheOriginalColourAtOnce) {
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("Button");
    auto& r = renderer(o, {0.2f, 0.4f, 0.2f, 1});
    auto& flash = o.addComponent<ColorFlash>();
    world.step(0.02f);
    // The flash colour is brighter than the original in green, whose value here is 0.4.
    EXPECT_GT(flash.flashColor().g, 0.4f);
    flash.Flash(0.f);
    EXPECT_EQ(r.material()->color(), flash.originalColor());
    flash.Flash(1.f);
    EXPECT_NE(r.material()->color(), flash.originalColor());
    for (int i = 0; i < 60; ++i) world.step(0.02f);
    EXPECT_EQ(r.material()->color(), flash.originalColor());
}

// Five frames (0.1 s) into the swap the alpha lies between 0.5 and 1, and the revert has to start
// from there without a jump. After five frames back it is still fading, and after fifteen the
// original is in place.
TEST(ColorSwap, ARevertHalfWayStartsFromTheHalfSwappedColourAndPutsTheMaterialBack) {
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("Trigger");
    auto& r = renderer(o, {1, 1, 1, 1});
    auto& swap = o.addComponent<ColorSwap>();
    swap.originalMaterial = r.sharedMaterial();
    swap.fadeMaterial = std::make_shared<engine::Material>("Transparent", "fade");
    swap.fadeMaterial->setColor({1, 1, 1, 1});
    world.step(0.02f);
    swap.Swap();
    EXPECT_EQ(r.sharedMaterial()->shader, "Transparent");  // the fade material, as this renderer's copy
    for (int i = 0; i < 5; ++i) world.step(0.02f);
    const engine::Color half = r.material()->color();
    EXPECT_LT(half.a, 1.f);
    EXPECT_GT(half.a, 0.5f);
    swap.Revert();
    EXPECT_NEAR(r.material()->color().a, half.a, 1e-5f);  // its first step is where it stood
    for (int i = 0; i < 5; ++i) world.step(0.02f);
    EXPECT_NE(r.sharedMaterial().get(), swap.originalMaterial.get());  // still fading back
    for (int i = 0; i < 10; ++i) world.step(0.02f);
    // This compares pointers: the renderer must hold the original material itself again, not a
    // copy with the same colour. Code that shares the material depends on this.
    EXPECT_EQ(r.sharedMaterial(), swap.originalMaterial);
}

// 300 frames are 6 s, longer than two intervals of 2.5 s, so repeats have run since the caller
// changed its params. The size must still be 2.1, which means the values were copied at the call
// and the pointer is not read again.
TEST(EdgePing, RepeatedPingsKeepTheParametersOfTheFirstCall) {
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("Ping");
    auto& ping = o.addComponent<EdgePing>();
    ping._animator = &o.addComponent<engine::Animator>();
    ping._autoCube = &o.addComponent<CenteredAutoCube>();
    EdgePingParams params;
    params.size = {2.1f, 2.1f, 2.1f};
    params.thickNess = 20;
    ping.StartPingRepeated(2.5f, &params);
    params.size = {9, 9, 9};  // changes after the call do not reach the repeats
    for (int i = 0; i < 300; ++i) world.step(0.02f);
    EXPECT_EQ(ping._autoCube->size, engine::Vector3(2.1f));
    EXPECT_EQ(ping._autoCube->thickness, 20.f);
    EXPECT_TRUE(ping._animator->isPlaying());
    EXPECT_TRUE(ping.isInvoking());
    ping.StopPingRepeating();
    // Stopping takes effect at once, with no frame needed.
    EXPECT_FALSE(ping.isInvoking());
}
