/*
 * Strikes notes on samplers that render offline, then checks the pitch heard, the number of notes
 * sounding and the silence afterwards. The first two tests need a sound font that loads, since
 * noteOn returns false without one.
 */
#include <gtest/gtest.h>

#include "AudioKit.h"
#include "engine/audio/Sampler.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

using namespace engine;
using audiokit::OfflineWorld;

namespace {

Sampler& addPiano(World& world) {
    auto& s = world.createObject("piano").addComponent<Sampler>();
    s.setPreset(0, 0);
    return s;
}

}  // namespace

TEST(Sampler, ANoteSoundsAtItsKeysPitch) {
    struct Case {
        int key;
        double hz;
    };
    // Keys are MIDI numbers in equal temperament: key 60 is nine semitones below 69, so 440 ×
    // 2^(-9/12) = 261.63 Hz.
    for (const Case& c : {Case{69, 440.0}, Case{60, 261.63}, Case{76, 659.26}}) {
        SCOPED_TRACE(c.key);
        OfflineWorld w;
        Sampler& piano = addPiano(w.world);
        ASSERT_TRUE(piano.noteOn(c.key, 1.f));
        w.run(0.6f);
        // Starts 0.1 s in, past the strike of the note.
        const std::vector<float> tone = w.output.channel(0, 4800, 24000);
        ASSERT_GT(audiokit::rms(tone), 0.01f);
        // The search ends at 1.3 times the expected pitch, so the overtone at twice the pitch
        // cannot win. The 2% margin is well inside a semitone, about 6%.
        EXPECT_NEAR(audiokit::peakFrequency(tone, c.hz * 0.7, c.hz * 1.3), c.hz, 0.02 * c.hz);
    }
}

TEST(Sampler, NotesEndByThemselvesAndTheOldestGivesWayPastTheLimit) {
    OfflineWorld w;
    Sampler& piano = addPiano(w.world);
    piano.setNoteLength(0.5f);
    // Strikes six notes more than the limit. Each must still be accepted, with older ones making
    // room.
    for (int key = 30; key < 30 + Sampler::kMaxNotes + 6; ++key) ASSERT_TRUE(piano.noteOn(key, 1.f));
    EXPECT_EQ(piano.soundingNotes(), Sampler::kMaxNotes);
    piano.noteOn(100, 1.f);
    piano.noteOn(100, 1.f);  // struck again: one note
    EXPECT_EQ(piano.soundingNotes(), Sampler::kMaxNotes);
    w.run(0.4f);
    EXPECT_EQ(piano.soundingNotes(), Sampler::kMaxNotes);
    // Now 0.6 s in, past the 0.5 s note length. The count drops to zero here although the release
    // may still be audible, hence the longer run below.
    w.run(0.2f);
    EXPECT_EQ(piano.soundingNotes(), 0);
    w.run(2.f);  // the release has died away
    EXPECT_LT(audiokit::peak(w.output.channel(0, w.output.frameCount() - 4800)), 1e-3f);
}

TEST(Sampler, KeysOutOfRangeAreRefused) {
    OfflineWorld w;
    Sampler& piano = addPiano(w.world);
    // One step outside each end of the valid range, 0 to 127.
    EXPECT_FALSE(piano.noteOn(-1, 1.f));
    EXPECT_FALSE(piano.noteOn(128, 1.f));
    EXPECT_EQ(piano.soundingNotes(), 0);
}

TEST(Sampler, AMissingSoundFontLogsOnceAndLeavesEverySamplerSilent) {
    log::Capture capture;
    {
        OfflineWorld w;
        Settings::set("soundFont", "no/such/font.sf2");  // this world's setting
        Sampler& a = addPiano(w.world);
        Sampler& b = addPiano(w.world);
        EXPECT_FALSE(a.noteOn(60, 1.f));
        EXPECT_FALSE(b.noteOn(62, 1.f));
        w.run(0.1f);
        EXPECT_EQ(audiokit::peak(w.output.samples()), 0.f);
    }
    // Two samplers asked for the missing font, yet one error is expected. The count is taken after
    // the world is gone, so it includes the teardown.
    EXPECT_EQ(capture.count(log::Level::Error), 1u);
    EXPECT_TRUE(capture.contains("[Sampler] Sound font not found: no/such/font.sf2"));
}
