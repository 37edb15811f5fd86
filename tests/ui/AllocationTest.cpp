// A steady frame of a menu of buttons (boxes laid out each frame, localised labels,
// effects at rest, a hand hovering none) allocates nothing.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "tests/support/AllocationCounter.h"
#include "tests/ui/UiWorld.h"
#include "ui/TextLocaliserUI.h"
#include "ui/effects/AudioEffects.h"
#include "ui/effects/HeightEffects.h"
#include "ui/effects/TimedEffects.h"
#include "ui/shapes/AutoCubeUi.h"

// The test settles the menu for thirty frames and then counts the allocations of thirty more.
// Settling first keeps one-time work, such as starting components and growing buffers, out of the
// count. The menu is twelve buttons with twelve border lines each, so 144 line objects take part,
// enough for an allocation per button or per line to show up.
TEST(Allocation, ASteadyFrameOfAMenuOfButtonsAllocatesNothing) {
    engine::World& world = engine::World::current();
    test::RecordedSounds sounds;
    // The world is handed a pointer to a local object, so the sounds must be taken out again
    // before the test returns.
    ISoundEffects::Install(world, &sounds);
    engine::SceneObject& canvas = world.createObject("Menu");
    engine::Canvas::Create(canvas, {400, 600});
    auto shared = std::make_shared<engine::Material>("Standard", "face");
    for (int i = 0; i < 12; ++i) {
        test::UiButton b(world, &canvas.transform(), "Button");
        auto& cube = b.object->addComponent<AutoCubeUi>();
        for (int l = 0; l < 12; ++l) cube.borderlines.emplace_back(&b.object->createChild("Line").transform());
        engine::SceneObject& face = b.object->createChild("Face");
        cube.cube = &face.transform();
        auto& grow = b.object->addComponent<GrowEffect>();
        grow.interactable = b.button;
        grow._target = &face.transform();
        auto& colour = b.object->addComponent<MaterialColorEffect>();
        colour.interactable = b.button;
        colour.targetMaterial = std::make_shared<engine::Material>("Standard", "own");
        // The four states share one material, while targetMaterial is a separate one belonging to
        // this button.
        colour.normal = colour.hover = colour.clicked = colour.clickedHover = shared;
        b.object->addComponent<AudioHoverEffect>().interactable = b.button;
        b.object->addComponent<AudioClickEffect>();
        engine::SceneObject& text = b.object->createChild("Label");
        text.addComponent<engine::RectTransform>().setAnchors({0, 0}, {1, 1});
        text.addComponent<engine::TextLabel>().setBestFit(true, 10, 30);
        text.addComponent<TextLocaliserUI>().localisedString = "ui_main_campaign";
    }
    world.createObject("Camera").addComponent<engine::Camera>();
    for (int i = 0; i < 30; ++i) world.step(0.02f);  // effects settle, buffers grow
    // The counter is compared with its own earlier value, so what the set-up and the settling
    // frames allocated does not matter. Nothing but the steps may stand between the two readings.
    const long before = tess::allocationCount();
    for (int i = 0; i < 30; ++i) world.step(0.02f);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // This comes last because sounds is destroyed when the test returns, and the world must not
    // keep pointing at it.
    ISoundEffects::Install(world, nullptr);
}
