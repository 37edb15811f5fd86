// The audio frame is a hot path: with sources playing (spatial ones moving), samplers
// sounding and the mixer's parameters changing, a world frame that mixes its audio
// allocates nothing. Counts every operator new.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "AudioKit.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sampler.h"
#include "engine/core/Transform.h"

using namespace engine;

TEST(Allocation, AnAudioFrameAllocatesNothing) {
    audiokit::OfflineWorld w;
    // The output keeps what it is given, as the level check at the end relies on, so room is taken
    // up front. Growth during the measured frames would count as an allocation of the audio frame.
    w.output.reserve(2.0);
    AudioMixer& mixer = w.audio.mixer();
    mixer.expose("SfxVolume", AudioMixer::Unit::Decibels, 0.f);
    mixer.expose("Lowpass", AudioMixer::Unit::Hertz, 800.f);
    AudioMixerGroup& sfx = mixer.addGroup("Sfx", nullptr, "SfxVolume");
    AudioMixerGroup& muffled = mixer.addGroup("Muffled", nullptr, {}, "Lowpass");
    w.world.createObject("ears").addComponent<AudioListener>();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 9; ++i) {
        auto& s = w.world.createObject("s").addComponent<AudioSource>();
        s.setClip(audiokit::sine(200.f + 100.f * i, 0.3f));
        s.setOutputGroup(&sfx);
        // Even indices are spatial, five of the nine, so both kinds of source are mixed in the
        // same frame.
        s.setSpatial(i % 2 == 0);
        s.setLoop(true);
        s.play();
        sources.push_back(&s);
    }
    auto& piano = w.world.createObject("piano").addComponent<Sampler>();
    piano.setOutputGroup(&muffled);
    // The first note and the run after it come before the count starts, so one-time setup is not
    // measured.
    ASSERT_TRUE(piano.noteOn(60, 1.f));
    w.run(0.1f);  // buffers grown

    const long before = tess::allocationCount();
    for (int frame = 0; frame < 50; ++frame) {
        sources[static_cast<std::size_t>(frame % 9)]->transform().setPosition({frame * 0.1f, 0, 1});
        sources[static_cast<std::size_t>(frame % 9)]->setPitch(1.f + frame * 0.01f);
        mixer.setFloat("Lowpass", 500.f + frame * 20.f);
        // Strikes keys 62 to 66 at frames 0, 10, 20, 30 and 40, which puts starting a note under
        // the same rule.
        if (frame % 10 == 0) piano.noteOn(62 + frame / 10, 1.f);
        w.world.step(0.01f);
    }
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // A mixer that rendered silence could pass the count too, so the sound itself is checked.
    EXPECT_GT(audiokit::rms(w.output.channel(0)), 0.01f);
}
