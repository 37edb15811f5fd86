/*
 * Checks the path from a note name to a sounding key: names become key numbers, an instrument
 * value selects a sampler, and notes, chords and arpeggios are struck on it. The sampler tests
 * render offline through Pianos, so they measure the output or count sounding notes after running
 * a set time.
 */
#include <gtest/gtest.h>

#include "audio/AudioUtils.h"
#include "audio/SamplerWrapper.h"
#include "core/framework/StaticBehaviour.h"
#include "engine/audio/Sampler.h"
#include "engine/core/Log.h"
#include "tests/engine_audio/AudioKit.h"

namespace {

// Three pianos as the scene makes them, in a world rendering offline.
struct Pianos : audiokit::OfflineWorld {
    // The three samplers stand before wrapper because members are initialised in the order of
    // declaration and wrapper takes their addresses.
    engine::Sampler& piano = add("Piano");
    engine::Sampler& muffled = add("PianoMuffled");
    engine::Sampler& outOfGrid = add("PianoOutOfGrid");
    SamplerWrapper wrapper{&piano, &muffled, &outOfGrid};
    engine::Sampler& add(const char* name) { return world.createObject(name).addComponent<engine::Sampler>(); }
};

}  // namespace

TEST(KeyToInt, NamesGiveTheGamesKeyNumbers) {
    struct Case {
        const char* name;
        int key;
    };
    // The key is 12 * (octave + 2) plus the semitone within the octave: F#3 gives 12 * 5 + 6 = 66
    // and C-1 gives 12 * 1 + 0 = 12.
    for (const Case& c : {Case{"C4", 72}, Case{"F#3", 66}, Case{"A4", 81}, Case{"C-1", 12}, Case{"G9", 139},
                          Case{"G#5", 92}, Case{"E0", 28}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AudioUtils::KeyToInt(c.name).has_value());
        EXPECT_EQ(*AudioUtils::KeyToInt(c.name), c.key);
    }
}

TEST(KeyToInt, ANameThatIsNoNoteGivesNoKey) {
    // G9 and C-1 are accepted above, so G#9, B9 and C-2 fail on range although they are well
    // formed.
    for (const char* name : {"", "C", "#", "C#", "H4", "c4", "C4x", "C-2", "G#9", "B9"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AudioUtils::KeyToInt(name).has_value());
    }
}

TEST(SamplerWrapper, EachInstrumentHasItsPianoAndOtherValuesThePiano) {
    Pianos p;
    EXPECT_EQ(p.wrapper.GetSampler(Instrument::Piano), &p.piano);
    EXPECT_EQ(p.wrapper.GetSampler(Instrument::PianoMuffled), &p.muffled);
    EXPECT_EQ(p.wrapper.GetSampler(Instrument::PianoOutOfGrid), &p.outOfGrid);
    EXPECT_EQ(p.wrapper.GetSampler(static_cast<Instrument>(7)), &p.piano);
}

TEST(SamplerWrapper, ANoteSoundsAtItsNamesPitch) {
    Pianos p;
    p.wrapper.PlayNote("A4", PlayNoteOptions{});
    p.run(0.6f);
    const std::vector<float> tone = p.output.channel(0, 4800, 24000);
    // Two percent of 440 is 8.8 Hz, while the neighbouring semitones lie about 25 Hz away, so a
    // key off by one fails.
    EXPECT_NEAR(audiokit::peakFrequency(tone, 300, 600), 440.0, 0.02 * 440.0);
}

TEST(SamplerWrapper, ANameThatIsNoNoteIsSkippedWithALogLine) {
    Pianos p;
    engine::log::Capture capture;
    p.wrapper.PlayChord({"E4", "", "Q7", "G4"}, Instrument::PianoMuffled);
    EXPECT_EQ(p.muffled.soundingNotes(), 2);
    EXPECT_EQ(capture.count(engine::log::Level::Warning), 2u);
    EXPECT_TRUE(capture.contains("[SamplerWrapper] Not a note, skipped: \"Q7\""));
}

TEST(SamplerWrapper, AnArpeggioStrikesOneNotePerDelayOfUnscaledTime) {
    Pianos p;
    p.world.clock().setTimeScale(0.f);  // unscaled time goes on
    p.wrapper.PlayChordArpeggio({"C4", "E4", "G4"}, 0.1f, Instrument::PianoOutOfGrid);
    // The first note is struck by the call itself. With 0.1 s between notes, the counts are 1 at
    // 0.05 s, 2 at 0.11 s and 3 at 0.21 s.
    EXPECT_EQ(p.outOfGrid.soundingNotes(), 1);
    p.run(0.05f);
    EXPECT_EQ(p.outOfGrid.soundingNotes(), 1);
    p.run(0.06f);
    EXPECT_EQ(p.outOfGrid.soundingNotes(), 2);
    p.run(0.1f);
    EXPECT_EQ(p.outOfGrid.soundingNotes(), 3);
    EXPECT_EQ(p.piano.soundingNotes(), 0);
}
