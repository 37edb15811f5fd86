/*
 * Scripts a simulated headset and checks what the static ControllerInput queries answer frame by
 * frame. Each test builds its own SimulatedPlatform, changes the scripted state, and calls
 * update() to start the frame in which the change shows. Down and up are edges between two such
 * frames, while held, axes and poses are the state of the current one. The button table runs
 * through one common press, hold and release sequence; the remaining tests cover combined masks,
 * analogue values, motion and controllers that disconnect.
 */
#include <gtest/gtest.h>

#include "platform/headset/ControllerInput.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

namespace {

// One row of the button table. `raw` decides which query family reads `button`, so the code must
// come from RawButton when it is true and from Button when it is false; both are plain 32-bit
// numbers, and the compiler will not catch a mix-up.
struct ButtonCase {
    const char* name;
    Side side;
    ControllerControl control;
    bool raw;
    std::uint32_t button;
    std::uint32_t mask;
    bool expectHeld;  // whether pressing `control` on `side` shows on (button, mask)
};

// Each row presses one control and reads one code on one mask.
const ButtonCase kButtons[] = {
    {"left index trigger on left", Side::Left, ControllerControl::IndexTrigger, false, Button::PrimaryIndexTrigger, ControllerMask::Left, true},
    {"left index trigger not on right", Side::Left, ControllerControl::IndexTrigger, false, Button::PrimaryIndexTrigger, ControllerMask::Right, false},
    {"right hand trigger on right", Side::Right, ControllerControl::HandTrigger, false, Button::PrimaryHandTrigger, ControllerMask::Right, true},
    {"right stick click as primary thumbstick", Side::Right, ControllerControl::Thumbstick, false, Button::PrimaryThumbstick, ControllerMask::Right, true},
    {"right button two on active", Side::Right, ControllerControl::ButtonTwo, false, Button::Two, ControllerMask::Active, true},
    {"raw A is right button one", Side::Right, ControllerControl::ButtonOne, true, RawButton::A, ControllerMask::Right, true},
    {"raw X is left button one", Side::Left, ControllerControl::ButtonOne, true, RawButton::X, ControllerMask::Left, true},
    {"raw X not from right button one", Side::Right, ControllerControl::ButtonOne, true, RawButton::X, ControllerMask::Active, false},
    {"raw B on active", Side::Right, ControllerControl::ButtonTwo, true, RawButton::B, ControllerMask::Active, true},
    {"raw Y on active", Side::Left, ControllerControl::ButtonTwo, true, RawButton::Y, ControllerMask::Active, true},
    {"raw Start is the left menu key", Side::Left, ControllerControl::Menu, true, RawButton::Start, ControllerMask::Active, true},
    {"right menu key is the system's", Side::Right, ControllerControl::Menu, true, RawButton::Start, ControllerMask::Active, false},
    {"raw left stick click", Side::Left, ControllerControl::Thumbstick, true, RawButton::LThumbstick, ControllerMask::Active, true},
    {"raw right stick click", Side::Right, ControllerControl::Thumbstick, true, RawButton::RThumbstick, ControllerMask::Active, true},
    {"raw right stick click masked to left", Side::Right, ControllerControl::Thumbstick, true, RawButton::RThumbstick, ControllerMask::Left, false},
};

// True in every frame in which the button is down, unlike the two edge helpers below.
bool held(const ButtonCase& c) {
    return c.raw ? ControllerInput::getRaw(c.button, c.mask) : ControllerInput::get(c.button, c.mask);
}
// True only in the first frame that sees the press.
bool down(const ButtonCase& c) {
    return c.raw ? ControllerInput::getRawDown(c.button, c.mask) : ControllerInput::getDown(c.button, c.mask);
}
// True only in the first frame after the button was let go.
bool up(const ButtonCase& c) {
    return c.raw ? ControllerInput::getRawUp(c.button, c.mask) : ControllerInput::getUp(c.button, c.mask);
}

}  // namespace

// Rows with expectHeld false run through the same sequence and must stay silent in all of it, the
// up edge included. This is how the table proves that a control does not leak into another side or
// code.
TEST(ControllerInput, EachButtonShowsHeldWithOneDownAndOneUpFrame) {
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        // A new platform for each row, so that no press carries over from the row before.
        SimulatedPlatform sim;
        // A frame with nothing pressed, against which the later press is an edge.
        sim->update();

        sim->press(c.side, c.control);
        EXPECT_FALSE(held(c)) << "a press shows only from the next frame";
        sim->update();
        EXPECT_EQ(held(c), c.expectHeld);
        EXPECT_EQ(down(c), c.expectHeld);
        EXPECT_FALSE(up(c));

        sim->update();  // still held
        EXPECT_EQ(held(c), c.expectHeld);
        EXPECT_FALSE(down(c)) << "the down edge lasts one frame";

        sim->release(c.side, c.control);
        sim->update();
        EXPECT_FALSE(held(c));
        EXPECT_FALSE(down(c));
        // An up edge needs an earlier hold on the same code and mask, so rows that were not held
        // must not report one.
        EXPECT_EQ(up(c), c.expectHeld);

        sim->update();
        EXPECT_FALSE(up(c)) << "the up edge lasts one frame";
    }
}

// Input is sampled at update() and not queued as events: both samples see a released trigger, so
// there is no edge to report.
TEST(ControllerInput, PressAndReleaseWithinOneFrameIsNeverSeen) {
    SimulatedPlatform sim;
    sim->update();
    sim->press(Side::Left, ControllerControl::IndexTrigger);
    sim->release(Side::Left, ControllerControl::IndexTrigger);
    sim->update();
    EXPECT_FALSE(ControllerInput::getDown(Button::PrimaryIndexTrigger, ControllerMask::Left));
}

TEST(ControllerInput, ActiveMaskCombinesBothControllers) {
    SimulatedPlatform sim;
    // There is no idle frame first here; a press made before the first update still gives a down
    // edge, so the state before it counts as released.
    sim->press(Side::Right, ControllerControl::IndexTrigger);
    sim->update();
    EXPECT_TRUE(ControllerInput::getDown(Button::PrimaryIndexTrigger, ControllerMask::Active));
    // The edge is taken on the combined state. Active was already held through the right trigger
    // and stays held, so it has no new edge, while the Left mask goes from released to held in
    // this same frame.
    sim->press(Side::Left, ControllerControl::IndexTrigger);
    sim->update();
    EXPECT_FALSE(ControllerInput::getDown(Button::PrimaryIndexTrigger, ControllerMask::Active))
        << "already held on the active controllers";
    EXPECT_TRUE(ControllerInput::getDown(Button::PrimaryIndexTrigger, ControllerMask::Left));
}

TEST(ControllerInput, AnalogueTriggersAndStick) {
    SimulatedPlatform sim;
    // The two values lie on either side of the press point: the axis returns both unchanged, but
    // only 0.8 also counts as a held button. The exact threshold is left open.
    sim->setIndexTrigger(Side::Left, 0.4f);
    sim->setHandTrigger(Side::Right, 0.8f);
    sim->setThumbstick(Side::Right, {0.5f, -0.25f});
    sim->update();
    EXPECT_FLOAT_EQ(ControllerInput::getAxis1D(Axis1D::PrimaryIndexTrigger, ControllerMask::Left), 0.4f);
    EXPECT_FALSE(ControllerInput::get(Button::PrimaryIndexTrigger, ControllerMask::Left)) << "0.4 is not a press";
    EXPECT_FLOAT_EQ(ControllerInput::getAxis1D(Axis1D::PrimaryHandTrigger, ControllerMask::Right), 0.8f);
    EXPECT_TRUE(ControllerInput::get(Button::PrimaryHandTrigger, ControllerMask::Right));
    EXPECT_EQ(ControllerInput::getAxis2D(Axis2D::PrimaryThumbstick, ControllerMask::Right), engine::Vector2(0.5f, -0.25f));
    // The stick was moved on the right only, so the left one reads exactly zero.
    EXPECT_EQ(ControllerInput::getAxis2D(Axis2D::PrimaryThumbstick, ControllerMask::Left), engine::Vector2(0.0f));
}

TEST(ControllerInput, TrackedControllersReportPositionAndNonZeroVelocity) {
    SimulatedPlatform sim;
    // The pose is a position and a rotation, here the identity quaternion with w first. Only the
    // right controller is placed; the left must have a non-zero position of its own.
    sim->setControllerPose(Side::Right, {{0.3f, 1.2f, 0.4f}, {1, 0, 0, 0}});
    sim->update();
    for (std::uint32_t mask : {ControllerMask::Left, ControllerMask::Right}) {
        const engine::Vector3 v = ControllerInput::getLocalControllerVelocity(mask);
        // The dot product is a squared length, so 1e-10 stands for a length of 1e-5. The
        // difference from zero matters, because a disconnected controller reports exactly zero.
        EXPECT_GE(glm::dot(v, v), 1e-10f) << "a still controller still drifts a little";
        const engine::Vector3 p = ControllerInput::getLocalControllerPosition(mask);
        EXPECT_GE(glm::dot(p, p), 1e-10f);
    }
    EXPECT_EQ(ControllerInput::getLocalControllerPosition(ControllerMask::Right), engine::Vector3(0.3f, 1.2f, 0.4f));

    sim->setControllerVelocity(Side::Left, {0.0f, 0.0f, 0.0f});
    sim->update();
    EXPECT_EQ(ControllerInput::getLocalControllerVelocity(ControllerMask::Left), engine::Vector3(0.0f))
        << "a scripted velocity replaces the drift, zero included";
    // Ends the override, so the drift is back from the next frame.
    sim->clearControllerVelocity(Side::Left);
    sim->update();
    EXPECT_NE(ControllerInput::getLocalControllerVelocity(ControllerMask::Left), engine::Vector3(0.0f));
}

TEST(ControllerInput, HandsInUseDisconnectControllers) {
    SimulatedPlatform sim;
    // The press is held on purpose while the input mode changes, to see what becomes of a held
    // button.
    sim->press(Side::Left, ControllerControl::IndexTrigger);
    sim->update();
    EXPECT_EQ(ControllerInput::getConnectedControllers(), ControllerMask::Touch);

    sim->useHands();
    sim->update();
    EXPECT_EQ(ControllerInput::getConnectedControllers(), ControllerMask::None);
    EXPECT_FALSE(ControllerInput::isControllerConnected(ControllerMask::Active));
    // The script has not released the trigger, yet held turns false and an up edge appears, so
    // code waiting for a release is not left hanging.
    EXPECT_FALSE(ControllerInput::get(Button::PrimaryIndexTrigger, ControllerMask::Left));
    EXPECT_TRUE(ControllerInput::getUp(Button::PrimaryIndexTrigger, ControllerMask::Left))
        << "a controller going away releases what it held";
    EXPECT_EQ(ControllerInput::getLocalControllerPosition(ControllerMask::Left), engine::Vector3(0.0f));
    EXPECT_EQ(ControllerInput::getLocalControllerVelocity(ControllerMask::Left), engine::Vector3(0.0f));

    // Switching back restores the connection, and the trigger reads as held again without a second
    // press.
    sim->useControllers();
    sim->update();
    EXPECT_TRUE(ControllerInput::isControllerConnected(ControllerMask::Left));
    EXPECT_TRUE(ControllerInput::get(Button::PrimaryIndexTrigger, ControllerMask::Left)) << "the script kept the press";
}

TEST(ControllerInput, OneControllerCanDropOut) {
    SimulatedPlatform sim;
    sim->setControllerConnected(Side::Right, false);
    sim->update();
    EXPECT_TRUE(ControllerInput::isControllerConnected(ControllerMask::Left));
    EXPECT_FALSE(ControllerInput::isControllerConnected(ControllerMask::Right));
    // Touch stands for both controllers, and a connection query on it needs both: one that is left
    // is not enough. Button queries on Active differ, as either controller can satisfy them.
    EXPECT_FALSE(ControllerInput::isControllerConnected(ControllerMask::Touch));
    EXPECT_EQ(ControllerInput::getLocalControllerVelocity(ControllerMask::Right), engine::Vector3(0.0f));
}
