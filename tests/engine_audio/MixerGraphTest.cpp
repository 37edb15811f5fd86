/*
 * Renders looping sources through a tree of mixer groups and measures the first output channel.
 * The fixture exposes the parameters, builds the groups and routes each source to one of them; a
 * test then sets a parameter, steps the world and reads the result. Volumes multiply from a
 * source's group up to the master, and one group also has a low-pass filter.
 */
#include <gtest/gtest.h>

#include "AudioKit.h"
#include "engine/audio/AudioSource.h"

using namespace engine;
using audiokit::OfflineWorld;

namespace {

// The game's graph: Master > Music > BgMusic, Master > Sfx, Master > Muffled (low-pass).
struct GameMixer : OfflineWorld {
    AudioMixer& mixer = audio.mixer();
    AudioMixerGroup* sfx;
    AudioMixerGroup* muffled;
    GameMixer() {
        for (const char* p : {"MasterVolume", "MusicVolume", "SfxVolume", "BgMusicVolume", "MuffledPianoVol"})
            mixer.expose(p, AudioMixer::Unit::Decibels, 0.f);
        mixer.expose("Lowpass", AudioMixer::Unit::Hertz, 22000.f);
        mixer.setVolumeParameter(mixer.master(), "MasterVolume");
        // A null parent hangs the group directly under the master.
        AudioMixerGroup& music = mixer.addGroup("Music", nullptr, "MusicVolume");
        mixer.addGroup("BgMusic", &music, "BgMusicVolume");
        sfx = &mixer.addGroup("Sfx", nullptr, "SfxVolume");
        muffled = &mixer.addGroup("PianoMuffled", nullptr, "MuffledPianoVol", "Lowpass");
    }
    // The source comes back silent: callers start it themselves. Looping keeps a clip from running
    // out during a test.
    AudioSource& source(std::shared_ptr<AudioClip> clip, const AudioMixerGroup* group) {
        auto& s = world.createObject("s").addComponent<AudioSource>();
        s.setClip(std::move(clip));
        s.setOutputGroup(group);
        s.setLoop(true);
        return s;
    }
};

}  // namespace

TEST(MixerGraph, GroupsFindTheirParentsAndUnknownNamesFindNothing) {
    GameMixer m;
    ASSERT_NE(m.mixer.findGroup("BgMusic"), nullptr);
    EXPECT_EQ(m.mixer.findGroup("BgMusic")->parent(), m.mixer.findGroup("Music"));
    EXPECT_EQ(m.mixer.findGroup("Sfx")->parent(), &m.mixer.master());
    EXPECT_EQ(m.mixer.master().parent(), nullptr);
    EXPECT_EQ(m.mixer.findGroup("Voices"), nullptr);
}

TEST(MixerGraph, DecibelParametersScaleTheirGroupAndEveryGroupAbove) {
    GameMixer m;
    // A constant signal makes the last sample a direct reading of the gain: 0.5 at 0 dB and 0.25
    // at -6.0206 dB.
    m.source(audiokit::constant(0.5f, 1.f), m.sfx).play();
    struct Case {
        const char* parameter;
        float db, gain;
    };
    for (const Case& c : {Case{"SfxVolume", 0.f, 1.f}, Case{"SfxVolume", -6.0206f, 0.5f},
                          Case{"SfxVolume", -80.f, 0.f}, Case{"MasterVolume", -6.0206f, 0.5f},
                          Case{"MusicVolume", -80.f, 1.f}}) {  // a sibling's volume changes nothing
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.db));
        m.mixer.setFloat(c.parameter, c.db);
        // The new volume must be fully reached by the end of this one frame, since its last sample
        // is the one compared.
        m.run(0.01f);
        EXPECT_NEAR(m.output.channel(0).back(), 0.5f * c.gain, 1e-4f);
        // Back to the 0 dB default. Otherwise the -80 dB case on Sfx would still silence the
        // master case after it.
        m.mixer.clearFloat(c.parameter);
    }
}

TEST(MixerGraph, LowpassTakesTheHighsAndKeepsTheLows) {
    GameMixer m;
    AudioSource& high = m.source(audiokit::sine(8000, 1.f), m.muffled);
    AudioSource& low = m.source(audiokit::sine(100, 1.f), m.muffled);
    // Only one source plays at a time, and clearing the output drops what earlier calls recorded.
    // Of the 9600 samples in 0.2 s, the first 4800 are skipped.
    auto rmsOf = [&](AudioSource& s, float cutoff) {
        m.mixer.setFloat("Lowpass", cutoff);
        m.output.clear();
        s.play();
        m.run(0.2f);
        s.stop();
        return audiokit::rms(m.output.channel(0, 4800));  // past the filter's settling
    };
    const float open = rmsOf(high, 22000.f);
    // A sine of amplitude 0.5 has an RMS of 0.5/√2, about 0.354, so the open filter must leave
    // 8000 Hz nearly untouched.
    EXPECT_NEAR(open, 0.5f / std::sqrt(2.f), 0.01f);
    // The tone lies 16 times above the cutoff, and under 1% of it may remain, a drop of more than
    // 40 dB. The 100 Hz tone, a fifth of the cutoff, must keep its level.
    EXPECT_LT(rmsOf(high, 500.f), 0.01f * open);
    EXPECT_NEAR(rmsOf(low, 500.f), rmsOf(low, 22000.f), 0.02f * open);
}
