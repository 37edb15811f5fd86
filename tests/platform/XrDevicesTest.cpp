/*
 * Exercises the static XrDevices queries against a simulated headset and its two controllers. Each
 * test builds its own SimulatedPlatform first, because the queries take no platform argument yet
 * their answers follow the simulated one. Changes to worn state, buttons and input mode go in
 * through sim-> and are read back after sim->update(). A lookup at a node with nothing there gives
 * an invalid device whose reads fail, not an error.
 */
#include <gtest/gtest.h>

#include "platform/sim/SimulatedPlatform.h"
#include "platform/xr/XrDevices.h"

using namespace platform;

TEST(XrDevices, HeadAndControllersAtTheirNodes) {
    SimulatedPlatform sim;
    const XrDevice head = XrDevices::deviceAtNode(XrNode::Head);
    const XrDevice left = XrDevices::deviceAtNode(XrNode::LeftHand);
    const XrDevice right = XrDevices::deviceAtNode(XrNode::RightHand);
    ASSERT_TRUE(head.isValid());
    EXPECT_EQ(head.name(), "Quest Headset");
    EXPECT_TRUE(head.characteristics() & XrCharacteristics::HeadMounted);
    // Characteristics are bit flags, so masking with both sides at once proves that neither is set
    // on the head.
    EXPECT_FALSE(head.characteristics() & (XrCharacteristics::Left | XrCharacteristics::Right));
    EXPECT_TRUE(left.characteristics() & XrCharacteristics::Left);
    EXPECT_TRUE(right.characteristics() & XrCharacteristics::Right);
    EXPECT_FALSE(right.characteristics() & XrCharacteristics::HeadMounted);

    std::vector<XrDevice> devices;
    XrDevices::getDevices(devices);
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].node(), XrNode::Head);
    EXPECT_EQ(XrDevices::loadedDeviceName(), "Oculus");
}

TEST(XrDevices, UserPresenceReadsWhetherOnOrOff) {
    SimulatedPlatform sim;
    const XrDevice head = XrDevices::deviceAtNode(XrNode::Head);
    bool present = false;
    ASSERT_TRUE(head.tryGetFeatureValue(XrBoolFeature::UserPresence, present));
    EXPECT_TRUE(present);
    sim->takeOff();
    sim->update();
    // The device fetched before takeOff() is used again and reports the new state. present still
    // holds true from the first read, so the false below was written by this one.
    ASSERT_TRUE(head.tryGetFeatureValue(XrBoolFeature::UserPresence, present)) << "the read succeeds off the head too";
    EXPECT_FALSE(present);
}

TEST(XrDevices, NoHeadsetMeansNoValidHeadDevice) {
    HeadsetConfig config;
    config.headsetPresent = false;
    SimulatedPlatform sim(config);
    const XrDevice head = XrDevices::deviceAtNode(XrNode::Head);
    EXPECT_FALSE(head.isValid());
    EXPECT_EQ(head.name(), "");
    // Starts true so that a failed read that cleared its output would be noticed.
    bool value = true;
    EXPECT_FALSE(head.tryGetFeatureValue(XrBoolFeature::UserPresence, value));
    EXPECT_TRUE(value) << "a failed read leaves the value alone";
}

TEST(XrDevices, ControllerFeatures) {
    SimulatedPlatform sim;
    sim->press(Side::Right, ControllerControl::ButtonOne);
    sim->press(Side::Right, ControllerControl::Thumbstick);
    // Analogue pulls are also readable as buttons: in the rows below 0.7 counts as TriggerButton
    // pressed, while 0.2 leaves GripButton released.
    sim->setIndexTrigger(Side::Right, 0.7f);
    sim->setHandTrigger(Side::Right, 0.2f);
    sim->setThumbstick(Side::Right, {0.0f, 1.0f});
    sim->press(Side::Left, ControllerControl::Menu);
    sim->update();
    const XrDevice right = XrDevices::deviceAtNode(XrNode::RightHand);
    struct Row {
        XrBoolFeature feature;
        bool expected;
    };
    for (const Row& row : {Row{XrBoolFeature::PrimaryButton, true}, Row{XrBoolFeature::SecondaryButton, false},
                           Row{XrBoolFeature::TriggerButton, true}, Row{XrBoolFeature::GripButton, false},
                           Row{XrBoolFeature::Primary2DAxisClick, true}, Row{XrBoolFeature::MenuButton, false},
                           Row{XrBoolFeature::IsTracked, true}}) {
        // Seeded with the opposite of the expected answer, so a read that returns true without
        // writing fails the next check.
        bool value = !row.expected;
        EXPECT_TRUE(right.tryGetFeatureValue(row.feature, value)) << static_cast<int>(row.feature);
        EXPECT_EQ(value, row.expected) << static_cast<int>(row.feature);
    }
    bool menu = false;
    EXPECT_TRUE(XrDevices::deviceAtNode(XrNode::LeftHand).tryGetFeatureValue(XrBoolFeature::MenuButton, menu));
    EXPECT_TRUE(menu);
    float trigger = 0, grip = 0;
    EXPECT_TRUE(right.tryGetFeatureValue(XrFloatFeature::Trigger, trigger));
    EXPECT_TRUE(right.tryGetFeatureValue(XrFloatFeature::Grip, grip));
    EXPECT_FLOAT_EQ(trigger, 0.7f);
    EXPECT_FLOAT_EQ(grip, 0.2f);
    engine::Vector2 stick{};
    EXPECT_TRUE(right.tryGetFeatureValue(XrVector2Feature::Primary2DAxis, stick));
    EXPECT_EQ(stick, engine::Vector2(0.0f, 1.0f));
    bool secondaryClick = false;
    // A control the controller lacks makes the read itself fail, unlike SecondaryButton above,
    // which reads successfully as not pressed.
    EXPECT_FALSE(right.tryGetFeatureValue(XrBoolFeature::Secondary2DAxisClick, secondaryClick));
}

TEST(XrDevices, ConnectionEventsFollowTheInputMode) {
    SimulatedPlatform sim;
    std::vector<XrNode> connected, disconnected;
    XrDevices::deviceConnected().subscribe([&](XrDevice d) { connected.push_back(d.node()); });
    XrDevices::deviceDisconnected().subscribe([&](XrDevice d) { disconnected.push_back(d.node()); });

    sim->useHands();
    EXPECT_TRUE(disconnected.empty()) << "events come from the frame update";
    sim->update();
    // The comparison fixes the order, left before right, and shows that the head stays connected
    // when the controllers go.
    EXPECT_EQ(disconnected, (std::vector<XrNode>{XrNode::LeftHand, XrNode::RightHand}));
    EXPECT_FALSE(XrDevices::deviceAtNode(XrNode::LeftHand).isValid());

    sim->update();
    EXPECT_EQ(disconnected.size(), 2u) << "no change, no event";

    sim->useControllers();
    sim->update();
    // connected is not cleared anywhere, so this equality also proves that switching to hands
    // raised no connect event.
    EXPECT_EQ(connected, (std::vector<XrNode>{XrNode::LeftHand, XrNode::RightHand}));
    EXPECT_TRUE(XrDevices::deviceAtNode(XrNode::RightHand).isValid());
}

TEST(XrDevices, HapticsStopAndEyeTextureScale) {
    SimulatedPlatform sim;
    sim->update();
    XrDevices::deviceAtNode(XrNode::RightHand).stopHaptics();
    ASSERT_EQ(sim->recorded().xrHapticsStops.size(), 1u);
    EXPECT_EQ(sim->recorded().xrHapticsStops[0].node, XrNode::RightHand);
    // The stop is stamped with the frame count, which is 1 after the single update above.
    EXPECT_EQ(sim->recorded().xrHapticsStops[0].frame, 1u);

    EXPECT_FLOAT_EQ(XrDevices::eyeTextureResolutionScale(), 1.0f);
    XrDevices::setEyeTextureResolutionScale(1.3f);
    EXPECT_FLOAT_EQ(XrDevices::eyeTextureResolutionScale(), 1.3f);
    // Tried after 1.3 so that ignoring the zero can be told from falling back to the initial 1.0.
    XrDevices::setEyeTextureResolutionScale(0.0f);
    EXPECT_FLOAT_EQ(XrDevices::eyeTextureResolutionScale(), 1.3f) << "a non-positive scale is ignored";
}
