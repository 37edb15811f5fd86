/*
 * Exercises the mixer's named parameters alone, with no world and no sound. A parameter is exposed
 * with a unit and a default, then set, read back, cleared or turned into a linear gain. The unit
 * decides the limits: decibels stay within -80 to 20 and hertz within 10 to 22000. Every test
 * makes its own mixers, so a value set in one cannot reach another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"

using engine::AudioMixer;

namespace {

// The game's main mixer as the scene declares it.
AudioMixer mainMixer() {
    AudioMixer m("Main");
    m.expose("MasterVolume", AudioMixer::Unit::Decibels, 0.f);
    m.expose("MusicVolume", AudioMixer::Unit::Decibels, 0.f);
    m.expose("SfxVolume", AudioMixer::Unit::Decibels, 0.f);
    m.expose("BgMusicVolume", AudioMixer::Unit::Decibels, -2.f);
    m.expose("Lowpass", AudioMixer::Unit::Hertz, 10000.f);
    return m;
}

}  // namespace

TEST(AudioMixer, ExposedParametersReadBackWhatWasSet) {
    AudioMixer m = mainMixer();
    struct Case {
        const char* name;
        float set, readBack;
    } cases[] = {
        {"MusicVolume", 20.f * std::log10(0.5f), 20.f * std::log10(0.5f)},
        {"MasterVolume", 0.f, 0.f},
        {"SfxVolume", -80.f, -80.f},
        {"BgMusicVolume", -15.f, -15.f},
        {"Lowpass", 700.f, 700.f},
        // Out of range values clamp: silence floor, gain ceiling, audible frequencies.
        {"MasterVolume", -std::numeric_limits<float>::infinity(), -80.f},
        {"SfxVolume", 35.f, 20.f},
        {"Lowpass", 50000.f, 22000.f},
        {"Lowpass", 0.f, 10.f},
    };
    // One mixer serves all the cases, which works because each sets its parameter before reading
    // it.
    for (const Case& c : cases) {
        ASSERT_TRUE(m.setFloat(c.name, c.set)) << c.name;
        // No case expects this value, so a getFloat that returned true without writing would be
        // caught.
        float v = 12345.f;
        ASSERT_TRUE(m.getFloat(c.name, v));
        EXPECT_FLOAT_EQ(v, c.readBack) << c.name << " set " << c.set;
    }
}

TEST(AudioMixer, UnknownNamesAreRefusedAndChangeNothing) {
    AudioMixer m = mainMixer();
    float v = 3.f;
    EXPECT_FALSE(m.setFloat("MuffledPianoVol", -70.f));
    EXPECT_FALSE(m.getFloat("MuffledPianoVol", v));
    // A refused read leaves the caller's variable as it was.
    EXPECT_EQ(v, 3.f);
    EXPECT_FALSE(m.getFloat("mastervolume", v));  // names are exact
    EXPECT_FALSE(m.clearFloat("nope"));

    // The name refused above is accepted by a mixer that exposes it: parameters belong to one
    // mixer.
    AudioMixer piano("MenuPiano");
    piano.expose("MuffledPianoVol", AudioMixer::Unit::Decibels, 13.18f);
    EXPECT_TRUE(piano.setFloat("MuffledPianoVol", -70.f));
    EXPECT_TRUE(piano.getFloat("MuffledPianoVol", v));
    EXPECT_EQ(v, -70.f);
}

TEST(AudioMixer, DefaultsAndGains) {
    AudioMixer m = mainMixer();
    float v = 0;
    ASSERT_TRUE(m.getFloat("BgMusicVolume", v));
    EXPECT_EQ(v, -2.f);
    // Moved off the default first, so that reading -2 after the clear proves the default came
    // back.
    m.setFloat("BgMusicVolume", -15.f);
    ASSERT_TRUE(m.clearFloat("BgMusicVolume"));
    ASSERT_TRUE(m.getFloat("BgMusicVolume", v));
    EXPECT_EQ(v, -2.f);

    m.setFloat("MasterVolume", 20.f * std::log10(0.5f));
    EXPECT_NEAR(m.linearGain("MasterVolume"), 0.5f, 1e-6f);
    // By the formula -80 dB would be 10^(-80/20) = 0.0001, but the floor counts as full silence
    // and gives exactly 0.
    m.setFloat("MasterVolume", -80.f);
    EXPECT_EQ(m.linearGain("MasterVolume"), 0.f);
    // A frequency is no volume, so its gain is the neutral 1.
    EXPECT_EQ(m.linearGain("Lowpass"), 1.f);
    EXPECT_NEAR(AudioMixer::decibelsToLinear(-6.0206f), 0.5f, 1e-4f);
}
