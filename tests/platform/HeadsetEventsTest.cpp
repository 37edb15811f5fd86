/*
 * Checks that what a script does to the simulated headset reaches the game through the static
 * headset surfaces, and that the game's calls reach the headset's record. Scripted state changes
 * are held until update(), which moves the flags and fires the events together. Requests made by
 * the game, such as a vibration or a display rate, are recorded at once and are read back through
 * recorded(). Each test builds its own SimulatedPlatform before it touches a static surface,
 * because those surfaces answer from the platform that is installed at the time.
 */
#include <gtest/gtest.h>

#include "platform/headset/ControllerVibration.h"
#include "platform/headset/HeadsetDisplay.h"
#include "platform/headset/HeadsetManager.h"
#include "platform/headset/OpenVrRuntime.h"
#include "platform/headset/Passthrough.h"
#include "platform/headset/PicoSdk.h"
#include "platform/sim/SimulatedPlatform.h"

using namespace platform;

namespace {
// Writes one word per event into a single vector, so a test can compare order as well as count.
// The handlers hold this, so an EventLog must stay at the address where it was built. Connections
// is declared after seen and is therefore destroyed before it.
struct EventLog {
    std::vector<std::string> seen;
    engine::ConnectionSet connections;
    EventLog() {
        connections += HeadsetManager::inputFocusLost().subscribe([this] { seen.push_back("focusLost"); });
        connections += HeadsetManager::inputFocusAcquired().subscribe([this] { seen.push_back("focusAcquired"); });
        connections += HeadsetManager::headsetMounted().subscribe([this] { seen.push_back("mounted"); });
        connections += HeadsetManager::headsetUnmounted().subscribe([this] { seen.push_back("unmounted"); });
        connections += HeadsetManager::trackingLost().subscribe([this] { seen.push_back("trackingLost"); });
        connections += HeadsetManager::trackingAcquired().subscribe([this] { seen.push_back("trackingAcquired"); });
        connections += HeadsetDisplay::recenteredPose().subscribe([this] { seen.push_back("recentered"); });
    }
};
using Seen = std::vector<std::string>;
}  // namespace

TEST(HeadsetEvents, FocusMountTrackingAndRecentreFireOnTheNextUpdate) {
    SimulatedPlatform sim;
    EventLog log;
    sim->takeOff();
    sim->loseInputFocus();
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(HeadsetManager::isUserPresent()) << "flags change with the frame too";
    sim->update();
    // The whole vector is compared, so the mount change has to arrive ahead of the focus change
    // within the same update.
    EXPECT_EQ(log.seen, (Seen{"unmounted", "focusLost"}));
    EXPECT_FALSE(HeadsetManager::isUserPresent());
    EXPECT_FALSE(HeadsetManager::hasInputFocus());

    log.seen.clear();
    sim->takeOff();  // already off
    sim->update();
    EXPECT_TRUE(log.seen.empty()) << "no change, no event";

    sim->putOn();
    sim->acquireInputFocus();
    sim->loseTracking();
    sim->update();
    sim->regainTracking();
    sim->recenter();
    sim->update();
    // The log is not cleared between the two updates, so it holds both frames: three events from
    // the first, then trackingAcquired and recentered from the second.
    EXPECT_EQ(log.seen, (Seen{"mounted", "focusAcquired", "trackingLost", "trackingAcquired", "recentered"}));
    EXPECT_TRUE(HeadsetManager::hasInputFocus());
    EXPECT_TRUE(HeadsetManager::isTracking());
}

// Losing VR focus must not disturb input focus: the two flags are separate, and only the input one
// has events in the log.
TEST(HeadsetEvents, VrFocusIsAFlagWithoutEvents) {
    SimulatedPlatform sim;
    EventLog log;
    sim->setVrFocus(false);
    sim->update();
    EXPECT_FALSE(HeadsetManager::hasVrFocus());
    EXPECT_TRUE(HeadsetManager::hasInputFocus());
    EXPECT_TRUE(log.seen.empty());
}

TEST(HeadsetEvents, HeadsetTypeCodes) {
    SimulatedPlatform sim;
    EXPECT_EQ(HeadsetManager::systemHeadsetType(), HeadsetType::Quest3);
    // The code must come back as the number it went in as, 12345 included, so an unfamiliar
    // headset is not folded into some default type.
    for (int code : {0, 8, 9, 10, 4101, 4104, 12345}) {
        sim->setHeadsetType(static_cast<HeadsetType>(code));
        EXPECT_EQ(static_cast<int>(HeadsetManager::systemHeadsetType()), code);
    }
    HeadsetConfig none;
    none.headsetPresent = false;
    // The restart replaces a headset whose last code was 12345; with no headset present the answer
    // is None rather than a leftover code.
    sim.restart(none);
    EXPECT_EQ(HeadsetManager::systemHeadsetType(), HeadsetType::None);
}

TEST(HeadsetDisplay, FrequenciesFoveationAndRecordedCalls) {
    HeadsetConfig config;
    // Given in descending order on purpose: the list of available rates must come back sorted
    // ascending.
    config.displayFrequencies = {90.0f, 72.0f};
    SimulatedPlatform sim(config);
    EXPECT_EQ(HeadsetDisplay::displayFrequenciesAvailable(), (std::vector<float>{72.0f, 90.0f}));
    EXPECT_TRUE(HeadsetDisplay::setDisplayFrequency(90.0f));
    EXPECT_FLOAT_EQ(HeadsetDisplay::displayFrequency(), 90.0f);
    // 80 is not in the list but lies below the highest rate, 90, so it is accepted as given and
    // not snapped to 72 or 90. 120 lies above the highest, so it is refused and 80 stays in force.
    EXPECT_TRUE(HeadsetDisplay::setDisplayFrequency(80.0f)) << "a rate below the highest is taken";
    EXPECT_FLOAT_EQ(HeadsetDisplay::displayFrequency(), 80.0f);
    EXPECT_FALSE(HeadsetDisplay::setDisplayFrequency(120.0f));
    EXPECT_FLOAT_EQ(HeadsetDisplay::displayFrequency(), 80.0f);
    // The record holds requests rather than results, which is why the refused 120 appears in it.
    EXPECT_EQ(sim->recorded().displayFrequencyRequests, (std::vector<float>{90.0f, 80.0f, 120.0f}));

    HeadsetManager::setFixedFoveatedRenderingLevel(FoveationLevel::High);
    EXPECT_EQ(HeadsetManager::fixedFoveatedRenderingLevel(), FoveationLevel::High);
    EXPECT_EQ(sim->recorded().foveationRequests.size(), 1u);
}

TEST(HeadsetRecords, VibrationsClipsPassthroughPicoAndOpenVr) {
    SimulatedPlatform sim;
    sim->update();
    ControllerVibration::setControllerVibration(0.5f, 0.8f, ControllerMask::Right);
    ControllerVibration::setControllerVibration(0.0f, 0.0f, ControllerMask::Touch);
    const auto& v = sim->recorded().vibrations;
    // The Right call gives one entry and the Touch call gives one per hand, left first, so 1 + 2 =
    // 3. The second argument is the amplitude: 0.8 in v[0], and 0 in v[2], the call that stops the
    // motors.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].side, Side::Right);
    EXPECT_FLOAT_EQ(v[0].amplitude, 0.8f);
    EXPECT_EQ(v[1].side, Side::Left);
    EXPECT_FLOAT_EQ(v[2].amplitude, 0.0f);

    // 48000 / 10 is 4800 input samples, a tenth of a second. They shrink to 32 clip samples, so
    // each one stands for 150 inputs and the clip runs at 320 samples a second. The sign is
    // dropped: -0.5 gives half of the byte range, 128.
    const HapticsClip clip = HapticsClip::fromAudioChannel(std::vector<float>(48000 / 10, -0.5f), 48000);
    EXPECT_EQ(clip.samples.size(), 32u) << "a tenth of a second at the channel's rate";
    EXPECT_EQ(clip.samples[0], 128);
    HapticsChannel::preempt(Side::Left, clip);
    ASSERT_EQ(sim->recorded().hapticClips.size(), 1u);
    EXPECT_EQ(sim->recorded().hapticClips[0].samples, 32u);

    PassthroughLayer& layer = Passthrough::layer();
    layer.setEnabled(true);
    layer.setColorMapBrightness(0.25f);
    layer.setColorMapContrast(-0.55f);
    layer.setColorMapSaturation(1.0f);
    // The layer is fetched again instead of using the reference above, to show that the settings
    // live in the shared layer. The Reprojected kind keeps its own state and stays disabled.
    EXPECT_TRUE(Passthrough::layer().enabled());
    EXPECT_FLOAT_EQ(Passthrough::layer().colorMapBrightness(), 0.25f);
    EXPECT_FLOAT_EQ(Passthrough::layer().colorMapContrast(), -0.55f);
    EXPECT_EQ(Passthrough::layer().enabledHistory(), std::vector<bool>{true});
    EXPECT_FALSE(Passthrough::layer(Passthrough::LayerKind::Reprojected).enabled());

    PicoSdk::controllerVibration(0.3f, 11, 1);
    PicoSdk::enableSeeThroughManual(true);
    ASSERT_EQ(sim->recorded().picoVibrations.size(), 1u);
    EXPECT_EQ(sim->recorded().picoVibrations[0].milliseconds, 11);
    EXPECT_EQ(sim->recorded().picoSeeThrough, std::vector<bool>{true});

    EXPECT_FALSE(OpenVrRuntime::isAvailable());
    // Until OpenVR is made available a role has no device, and the lookup reports that with
    // InvalidDeviceIndex instead of failing.
    EXPECT_EQ(OpenVrRuntime::deviceIndexForRole(OpenVrRuntime::Role::LeftHand), OpenVrRuntime::InvalidDeviceIndex);
    OpenVrControllerState state;
    state.buttonPressed = 4;
    sim->setOpenVrAvailable(true);
    sim->setOpenVrController(OpenVrRuntime::Role::RightHand, state);
    const std::uint32_t index = OpenVrRuntime::deviceIndexForRole(OpenVrRuntime::Role::RightHand);
    OpenVrControllerState read;
    ASSERT_TRUE(OpenVrRuntime::getControllerState(index, read));
    EXPECT_EQ(read.buttonPressed, 4u);
    // Both outputs start at values that the checks below reject, so they pass only if
    // getStringProperty writes the type and the error.
    std::string type = "none";
    int error = -1;
    OpenVrRuntime::getStringProperty(index, OpenVrRuntime::ControllerTypeProperty, type, error);
    EXPECT_EQ(type, "knuckles");
    EXPECT_EQ(error, OpenVrRuntime::PropertyErrorNone);
}
