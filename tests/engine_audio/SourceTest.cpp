/*
 * Checks how AudioSource plays, pauses, stops, loops and seeks, and how a spatial source is placed
 * between the two channels. The clips hold a constant value, so the last sample mixed shows
 * directly which sources still sound and at what gain. Playback positions advance when run() steps
 * the world, and a check made straight after a call sees its effect before any further mixing.
 */
#include <gtest/gtest.h>

#include "AudioKit.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

using namespace engine;
using audiokit::OfflineWorld;

namespace {

// The world owns the source. The clip may be null, which gives a source with nothing to play.
AudioSource& addSource(World& world, std::shared_ptr<AudioClip> clip, const char* name = "source") {
    auto& s = world.createObject(name).addComponent<AudioSource>();
    s.setClip(std::move(clip));
    return s;
}

}  // namespace

TEST(AudioSource, PlaysToItsEndUnlessLoopingAndReportsItsPosition) {
    OfflineWorld w;
    AudioSource& once = addSource(w.world, audiokit::constant(0.25f, 0.1f));
    AudioSource& looped = addSource(w.world, audiokit::constant(0.25f, 0.1f));
    looped.setLoop(true);
    once.play();
    looped.play();
    EXPECT_TRUE(once.isPlaying());
    w.run(0.05f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.05f, 1e-4f);
    EXPECT_NEAR(w.output.channel(0).back(), 0.5f, 1e-5f);  // both sources sum
    // 0.12 s in all, past the 0.1 s clip: the single play has ended, while the loop has wrapped to
    // 0.12 - 0.1 = 0.02 s.
    w.run(0.07f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.02f, 1e-4f);
    EXPECT_NEAR(w.output.channel(0).back(), 0.25f, 1e-5f);
}

TEST(AudioSource, PitchChangesSpeedAndPauseHoldsThePosition) {
    OfflineWorld w;
    AudioSource& fast = addSource(w.world, audiokit::constant(0.1f, 0.1f));
    fast.setPitch(2.f);
    fast.play();
    // At double speed 0.04 s of world time covers 0.08 s of the clip, so the next 0.02 s runs past
    // its end.
    w.run(0.04f);
    EXPECT_NEAR(fast.time(), 0.08f, 1e-4f);
    w.run(0.02f);
    EXPECT_FALSE(fast.isPlaying());

    fast.setPitch(1.f);
    // The clip had finished, so this play starts again from zero, as the 0.03 s read after the
    // pause confirms.
    fast.play();
    w.run(0.03f);
    fast.pause();
    EXPECT_FALSE(fast.isPlaying());
    w.run(0.05f);
    EXPECT_NEAR(fast.time(), 0.03f, 1e-4f);
    EXPECT_NEAR(w.output.channel(0).back(), 0.f, 1e-6f);
    fast.unPause();
    EXPECT_TRUE(fast.isPlaying());
    // Only 0.01 s of the clip is left from here, less than the run that follows.
    fast.setTime(0.09f);
    w.run(0.02f);
    EXPECT_FALSE(fast.isPlaying());
}

TEST(AudioSource, StoppingDisablingOrAMissingClipSilence) {
    OfflineWorld w;
    AudioSource& a = addSource(w.world, audiokit::constant(0.5f, 1.f));
    AudioSource& none = addSource(w.world, nullptr);
    a.play();
    none.play();
    EXPECT_FALSE(none.isPlaying());
    w.run(0.02f);
    a.stop();
    EXPECT_FALSE(a.isPlaying());
    // Stopping rewinds, unlike pausing, which held its position in the test above.
    EXPECT_EQ(a.time(), 0.f);
    w.run(0.02f);
    // Skips the first 960 samples, the 0.02 s in which the source was sounding.
    EXPECT_NEAR(audiokit::peak(w.output.channel(0, 2 * 480)), 0.f, 1e-6f);
    a.play();
    // Nothing is stepped between play and this call, so the source must already report itself
    // stopped without a frame in between.
    a.setEnabled(false);
    EXPECT_FALSE(a.isPlaying());
    a.setEnabled(true);
    a.play();
    a.object().setActive(false);
    w.run(0.02f);
    // Past the first 0.04 s only the run with the inactive object remains.
    EXPECT_NEAR(audiokit::peak(w.output.channel(0, 4 * 480)), 0.f, 1e-6f);
}

TEST(AudioSource, SpatialSoundFallsWithDistanceAndPansToItsSide) {
    OfflineWorld w;
    auto& ears = w.world.createObject("ears").addComponent<AudioListener>();
    ears.transform().setPosition({0, 0, 0});
    AudioSource& s = addSource(w.world, audiokit::constant(0.5f, 1.f));
    s.setSpatial(true);
    // Full volume up to a distance of 1, then 1/distance: a half at 2, a third at 3, and nothing
    // beyond 10.
    s.setDistances(1.f, 10.f);
    struct Case {
        Vector3 at;
        float left, right;
    };
    const float c = 0.5f;  // unity in the middle
    // A centred source reaches both channels at its own level. Fully to one side, that channel
    // gets √2 times as much and the other none: at 3 to the right, 0.5 / 3 × 1.41421 = 0.236.
    for (const Case& k : {Case{{0, 0, 0.5f}, c, c},             // inside minDistance: full
                          Case{{0, 0, 2}, c / 2, c / 2},         // twice minDistance: half
                          Case{{3, 0, 0}, 0.f, c / 3 * 1.41421f},  // hard right
                          Case{{-1, 0, 0}, c * 1.41421f, 0.f},   // hard left
                          Case{{0, 0, 12}, 0.f, 0.f}}) {         // past maxDistance
        // The sum differs in every case (0.5, 2, 3, -1 and 12), so it tells them apart in a
        // failure message.
        SCOPED_TRACE(k.at.x + k.at.z);
        s.transform().setPosition(k.at);
        s.play();
        w.run(0.01f);
        EXPECT_NEAR(w.output.channel(0).back(), k.left, 1e-4f);
        EXPECT_NEAR(w.output.channel(1).back(), k.right, 1e-4f);
    }
}
