// Haptics on the simulated headset: profiles through controller vibration on unscaled
// time, clips on the haptics channel, the Pico path, and the rules that keep everything
// silent (tracked hands, no focus, a controller not tracked, a missing record).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "input/HapticsBackends.h"
#include "input/Haptics.h"
#include "tests/input/InputWorld.h"

using namespace test;

namespace {

// Returns the headset's own list by reference, so each call sees whatever has been recorded up to
// then.
const auto& Vibrations(InputWorld& w) { return w.sim->recorded().vibrations; }

// Expected values are read from the same record the game plays, so retuning a profile does not
// break these tests.
std::unique_ptr<HapticClips> AndroidRecord() { return HapticClips::Load(OvrHaptics::ClipsAndroid); }

}  // namespace

TEST(Haptics, AHardTapFollowsItsProfileOnUnscaledTimeAndEndsAtZero) {
    InputWorld w;
    w.frames(2);
    const HapticProfile profile = AndroidRecord()->GetProfile(HapticType::hardTap);
    w.world.clock().setTimeScale(0.0f);  // the game has lost focus: haptics go on
    Haptics::HardTap(Hand::right);
    ASSERT_EQ(Vibrations(w).size(), 1u);  // the first value at once
    EXPECT_EQ(Vibrations(w).back().side, Side::Right);
    EXPECT_FLOAT_EQ(Vibrations(w).back().amplitude, profile.amplitude.Evaluate(0));
    EXPECT_FLOAT_EQ(Vibrations(w).back().frequency, profile.frequency.Evaluate(0));
    // Ten frames are 0.2 s, which must outlast the profile for the stop to be seen. The count is
    // one call at once, one for each frame of the duration and one stop: a profile of 0.1 s would
    // give 0.1 / 0.02 + 2 = 7, give or take one for rounding.
    w.frames(10);
    // One value a frame for the profile's length, then the stop.
    EXPECT_NEAR(static_cast<float>(Vibrations(w).size()), profile.duration / InputWorld::kDt + 2, 1.0f);
    // The last call has to be zero in both values, or the controller would be left vibrating after
    // the profile.
    EXPECT_EQ(Vibrations(w).back().amplitude, 0.0f);
    EXPECT_EQ(Vibrations(w).back().frequency, 0.0f);
    for (const auto& v : Vibrations(w)) EXPECT_EQ(v.side, Side::Right);
}

TEST(Haptics, NothingVibratesWithTrackedHandsWithoutFocusOrWhileAControllerIsNotTracked) {
    struct Case {
        const char* what;
        void (*arrange)(InputWorld&);
    } cases[] = {
        {"tracked hands", [](InputWorld& w) { w.sim->useHands(); }},
        {"no input focus", [](InputWorld& w) { w.sim->loseInputFocus(); }},
        {"no VR focus", [](InputWorld& w) { w.sim->setVrFocus(false); }},
        {"the other controller not tracked", [](InputWorld& w) { w.sim->setControllerConnected(Side::Right, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that neither the state arranged nor the recorded calls
        // carry over to the next.
        InputWorld w;
        c.arrange(w);
        // Lets the arranged state pass through the headset and the world before anything is asked
        // to play.
        w.frames(3);
        // Every request is for the left hand. In the last case it is the right controller that is
        // missing, which shows that one untracked controller silences both hands.
        Haptics::SoftTap(Hand::left);
        Haptics::HardTap(Hand::left);
        Haptics::TapTap(Hand::left);
        Haptics::Alert(Hand::left);
        Haptics::Custom(Hand::left, 0.5f, 0.5f);
        // A profile writes its values over several frames, so frames are run here to catch one
        // that starts late.
        w.frames(3);
        EXPECT_TRUE(Vibrations(w).empty());
        EXPECT_TRUE(w.sim->recorded().hapticClips.empty());
    }
}

TEST(Haptics, ACustomPulseIsOneVibrationAndAnUnknownTypePlaysTheTap) {
    InputWorld w;
    w.frames(2);
    Haptics::Custom(Hand::left, 0.25f, 0.75f);
    ASSERT_EQ(Vibrations(w).size(), 1u);
    // The arguments are frequency, then amplitude. They differ on purpose, since equal values
    // would hide a swap.
    EXPECT_EQ(Vibrations(w)[0].frequency, 0.25f);
    EXPECT_EQ(Vibrations(w)[0].amplitude, 0.75f);
    // A value outside the known types must still give feedback, so it falls back to the tap. The
    // newest call is the one compared, because the custom pulse is still first in the list.
    Haptics::PlayProfile(Hand::left, static_cast<HapticType>(7));
    EXPECT_FLOAT_EQ(Vibrations(w).back().amplitude, AndroidRecord()->GetProfile(HapticType::tap).amplitude.Evaluate(0));
}

TEST(Haptics, ARecordOfClipsPlaysThemOnTheHandsHapticsChannel) {
    InputWorld w;
    w.frames(2);
    // Built directly on the other record, as the shared entry points are not what is tested here.
    OvrHaptics pc(OvrHaptics::ClipsPC);
    pc.PlayHaptics(Hand::left, HapticType::tapTap);
    const auto& clips = w.sim->recorded().hapticClips;
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].side, Side::Left);
    const auto record = HapticClips::Load(OvrHaptics::ClipsPC);
    EXPECT_EQ(clips[0].samples, record->GetClip(HapticType::tapTap).samples.size());
    // Without this, an empty clip would pass the comparison above as 0 == 0.
    EXPECT_GT(clips[0].samples, 0u);
    // A record of clips uses the haptics channel alone; vibrating the controller as well would
    // play the effect twice.
    EXPECT_TRUE(Vibrations(w).empty());
}

TEST(Haptics, AMissingOrMalformedRecordLogsAndPlaysNothing) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tess_haptics_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Haptics");
    struct Case {
        const char* what;
        const char* text;  // null: no file
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "[HapticClips] No haptics record Haptics/HapticClipsAndroid.json"},
        {"not JSON", "{tap", "does not read: not JSON"},
        {"a profile without curves", R"({"useOVRHaptics": false, "tap": "x", "tapProfile": {"duration": 1}})",
         "does not read: bad tapProfile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file of the case before. On the first pass there is none, and remove then
        // just returns false.
        std::filesystem::remove(folder / "Haptics" / "HapticClipsAndroid.json");
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before anything loads it.
        if (c.text) std::ofstream(folder / "Haptics" / "HapticClipsAndroid.json") << c.text;
        InputWorld w;
        // The roots are shared by the whole process. They are kept here and put back at the end of
        // each pass, so the next world is again built with the usual ones.
        const auto roots = engine::Resources::roots();
        engine::Resources::setRoots({folder});
        w.frames(2);
        // Capturing starts after the first frames, so both errors must come from the HardTap call:
        // one says what is wrong with the record, the other that playing failed.
        engine::log::Capture log;
        Haptics::HardTap(Hand::left);
        EXPECT_TRUE(log.contains(engine::log::Level::Error, c.logged));
        EXPECT_TRUE(log.contains(engine::log::Level::Error, "[OculusHaptics] Something went wrong trying to play haptics clip"));
        w.frames(2);
        EXPECT_TRUE(Vibrations(w).empty());
        engine::Resources::setRoots(roots);
    }
    std::filesystem::remove_all(folder);
}

TEST(Haptics, ThePicoPathVibratesForEachFrameAndStopsTheHandsDeviceButHasNoPulse) {
    InputWorld w;
    w.frames(2);
    PicoHaptics pico;
    pico.PlayHaptics(Hand::left, HapticType::tap);
    // The pulse asks for full strength, yet the first recorded call must still be the tap's own
    // first value.
    pico.Pulse(Hand::left, 1.0f, 1.0f);
    w.frames(4);
    const auto& calls = w.sim->recorded().picoVibrations;
    // Stops the test here if there are too few calls, as the lines below index the second one.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].controller, 0);
    EXPECT_FLOAT_EQ(calls[0].strength, AndroidRecord()->GetProfile(HapticType::tap).amplitude.Evaluate(0));
    // The device takes whole milliseconds: a frame of 0.02 s becomes 20.
    EXPECT_EQ(calls[1].milliseconds, 20);  // the last frame's length
    ASSERT_EQ(w.sim->recorded().xrHapticsStops.size(), 1u);
    EXPECT_EQ(w.sim->recorded().xrHapticsStops[0].node, platform::XrNode::LeftHand);
    EXPECT_TRUE(Vibrations(w).empty());

    w.sim->useHands();
    w.frames(3);
    // Counted after the switch to hands and its frames, so any growth could only come from the
    // call below. The reference taken earlier still follows the live list.
    const std::size_t before = calls.size();
    pico.PlayHaptics(Hand::left, HapticType::tap);
    EXPECT_EQ(calls.size(), before);
}
