// The input facade over the touch controllers with the tracked hands merged in.
#include <gtest/gtest.h>

#include "core/state/ScriptDefine.h"
#include "engine/core/InputState.h"
#include "tests/input/InputWorld.h"

using namespace test;
using Tessorin::InputManager;
using Control = platform::ControllerControl;

TEST(InputManager, AnIndexPinchIsTheTriggerWithOneDownAndOneUpEdge) {
    InputWorld w;
    w.sim->useHands();
    w.frames(2);
    EXPECT_FALSE(w.input.Trigger(Hand::right));
    // The pinch is scripted between frames and read after the next one. Down holds for that frame
    // alone, while Trigger stays true until the release.
    w.sim->pinch(Side::Right, HandFinger::Index);
    w.frame();
    EXPECT_TRUE(w.input.Trigger(Hand::right));
    EXPECT_TRUE(w.input.TriggerDown(Hand::right));
    EXPECT_FALSE(w.input.Trigger(Hand::left));
    w.frame();
    EXPECT_TRUE(w.input.Trigger(Hand::right));
    EXPECT_FALSE(w.input.TriggerDown(Hand::right));
    w.sim->releasePinch(Side::Right, HandFinger::Index);
    w.frame();
    EXPECT_FALSE(w.input.Trigger(Hand::right));
    EXPECT_TRUE(w.input.TriggerUp(Hand::right));
    // The up edge lasts one frame as well; if it stayed, one release would be handled again and
    // again.
    w.frame();
    EXPECT_FALSE(w.input.TriggerUp(Hand::right));
}

TEST(InputManager, APinchOfAHandThatCannotTrackIsNoTrigger) {
    InputWorld w;
    w.sim->useHands();
    w.sim->setSystemGesture(Side::Left, true);
    // The finger stays pinched for the whole test, so only the state of the hand can be what keeps
    // the trigger off.
    w.sim->pinch(Side::Left, HandFinger::Index);
    w.frames(2);
    EXPECT_FALSE(w.input.Trigger(Hand::left));
    // The gesture ends just as tracking is lost, so the second check rests on the lost tracking
    // alone.
    w.sim->setSystemGesture(Side::Left, false);
    w.sim->setHandTracked(Side::Left, false);
    w.frame();
    EXPECT_FALSE(w.input.Trigger(Hand::left));
}

// The merged flags make no edge while the other input holds the trigger; the controller's
// own edges still count. (The simulated headset keeps hands and controllers apart, so
// the pinch is held through the tracking facade by a hand that stays tracked while the
// controller is scripted; both reach the source through the same queries.)
TEST(InputManager, TheControllersOwnEdgesCountWhileTheMergedStateStaysHeld) {
    InputWorld w;
    w.frames(2);
    w.sim->press(Side::Right, Control::IndexTrigger);
    w.frame();
    EXPECT_TRUE(w.input.TriggerDown(Hand::right));
    // The button is still held here. A second frame without a new press must not give a second
    // edge.
    w.frame();
    EXPECT_FALSE(w.input.TriggerDown(Hand::right));
    w.sim->release(Side::Right, Control::IndexTrigger);
    w.frame();
    EXPECT_TRUE(w.input.TriggerUp(Hand::right));
    w.frame();
    EXPECT_FALSE(w.input.TriggerUp(Hand::right));
}

TEST(InputManager, OnQuestTheMenuIsTheStartKeyOnAnyController) {
    InputWorld w;
    w.frames(2);
    w.sim->press(Side::Left, Control::Menu);
    w.frame();
    // The query without a hand sees the key, while the same query for the left hand stays false
    // although the left controller was pressed. Callers on this platform have to ask without a
    // hand.
    EXPECT_TRUE(w.input.MenuPressed());
    EXPECT_TRUE(w.input.MenuDown());
    EXPECT_FALSE(w.input.MenuPressed(Hand::left));
    EXPECT_FALSE(w.input.MenuDown(Hand::left));
    w.frame();
    EXPECT_TRUE(w.input.MenuPressed());
    EXPECT_FALSE(w.input.MenuDown());
}

TEST(InputManager, ControllerButtonsAndAxesReachTheirQueries) {
    InputWorld w;
    w.frames(2);
    w.sim->press(Side::Right, Control::ButtonOne);
    w.sim->press(Side::Left, Control::ButtonTwo);
    w.sim->press(Side::Left, Control::Thumbstick);
    // The axes are chosen to fall on either side of being pressed: 0.8 counts as a grip, while 0.3
    // on the trigger shows on its axis but is not yet a trigger.
    w.sim->setHandTrigger(Side::Left, 0.8f);
    w.sim->setIndexTrigger(Side::Right, 0.3f);
    w.sim->setThumbstick(Side::Right, {0.4f, -1.0f});
    w.frame();
    EXPECT_TRUE(w.input.Gather(Hand::right));
    EXPECT_FALSE(w.input.Gather(Hand::left));
    EXPECT_TRUE(w.input.SecondaryButton(Hand::left));
    EXPECT_TRUE(w.input.SecondaryButtonDown(Hand::left));
    EXPECT_TRUE(w.input.Reposition(Hand::left));
    EXPECT_TRUE(w.input.Grip(Hand::left));
    EXPECT_TRUE(w.input.GripDown(Hand::left));
    EXPECT_NEAR(w.input.GripAxis(Hand::left), 0.8f, 1e-6f);
    EXPECT_NEAR(w.input.TriggerAxis(Hand::right), 0.3f, 1e-6f);
    EXPECT_FALSE(w.input.Trigger(Hand::right));
    // The stick is halved on both axes, (0.4, -1.0) to (0.2, -0.5). Halving a float is exact here,
    // so plain equality will do.
    EXPECT_EQ(w.input.RotatePieceAxis(Hand::right), engine::Vector2(0.2f, -0.5f));
    EXPECT_FALSE(w.input.TwoHandGrip());
    // The left grip is still held from before, so this second one completes the two-handed grip.
    w.sim->setHandTrigger(Side::Right, 1.0f);
    w.frame();
    EXPECT_TRUE(w.input.TwoHandGrip());
}

TEST(InputManager, WithHandTrackingARingPinchIsTheSecondaryButton) {
    InputWorld w;
    w.sim->useHands();
    w.frames(2);
    w.sim->pinch(Side::Left, HandFinger::Ring);
    // Only the headset's sample is taken, so the edge is read inside the frame, before the world
    // has run.
    w.sample();
    EXPECT_TRUE(w.input.SecondaryButtonDown(Hand::left));
    // Finishes the frame; the next sample then finds the pinch still held, which is no longer an
    // edge.
    w.step();
    w.sample();
    EXPECT_FALSE(w.input.SecondaryButtonDown(Hand::left));
}

TEST(InputManager, TheMockBuildReadsTheMouseButtons) {
    {
        // The inner block matters: this world has to be gone before the next one is built.
        InputWorld w({}, true);
        engine::InputState& mouse = engine::InputState::of(w.world);
        w.frame();
        mouse.setMouseButton(1, true);
        w.frame();
        // The fixture switches both sources off before Setup, so finding the mock chosen and
        // enabled shows that Setup did it.
        EXPECT_EQ(w.input.GetInput(), w.input._mockInput.get());
        EXPECT_TRUE(w.input._mockInput->enabled());
        // Mouse button 1 stands for the right trigger only. A button has no travel, so the axis
        // reads a full 1.
        EXPECT_FALSE(w.input.Trigger(Hand::left));
        EXPECT_TRUE(w.input.Trigger(Hand::right));
        EXPECT_EQ(w.input.TriggerAxis(Hand::right), 1.0f);
        EXPECT_FALSE(w.input.Grip(Hand::right));
    }
    // The flag belonged to that run only.
    InputWorld next;
    // The flag is shared by the process, and the fixture's constructor writes it every time, false
    // by default.
    EXPECT_FALSE(ScriptDefine::MockVR());
}

TEST(InputManager, TheFirstFacadeSetUpIsTheSharedOne) {
    InputWorld w;
    EXPECT_EQ(InputManager::I(), &w.input);
    InputManager& other = w.world.createObject("Other").addComponent<InputManager>();
    // A second Setup must not take over the shared place, nor switch off the source the first
    // facade is using.
    other.Setup();
    EXPECT_EQ(InputManager::I(), &w.input);
    EXPECT_TRUE(w.input._oculusHandInput->enabled());
}
