/*
 * Counts sounding notes on three offline samplers to check which one each play method of a chord
 * editor strikes, and when. A test builds a fresh Editor for each mode, since notes left from one
 * call would still be counted after the next. With playArpeggio off the notes start at the call
 * itself; with it on only the first does, and stepping the world brings the rest.
 */
#include <gtest/gtest.h>

#include "audio/SamplerWrapper.h"
#include "core/framework/StaticBehaviour.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "devtools/ChordEditor.h"
#include "engine/audio/Sampler.h"
#include "tests/engine_audio/AudioKit.h"

namespace {

// The editor on three offline pianos, with a level of a four-note chord and two menu notes.
struct Editor : audiokit::OfflineWorld {
    // The base OfflineWorld is built before these members, so `world` exists when add() runs. The
    // three references must stay declared above `pianos`, which reads them in its own initialiser.
    engine::Sampler& piano = add("Piano");
    engine::Sampler& muffled = add("PianoMuffled");
    engine::Sampler& outOfGrid = add("PianoOutOfGrid");
    SamplerWrapper pianos{&piano, &muffled, &outOfGrid};
    Tessorin::ChordEditor editor;
    Tessorin::Level level;
    Editor() {
        editor.pianos = &pianos;
        for (const char* n : {"C3", "G3", "", "E4", "C5"}) {
            auto piece = std::make_shared<Tessorin::Piece>();
            piece->note = Note(n, false);
            level.pieces.Add(piece);
        }
        // Slot 1 between these two keeps its default, so the two notes expected later also show
        // that a gap adds nothing.
        level.menuNotes[0] = Note("E4", true);
        level.menuNotes[2] = Note("G4", true);
    }
    engine::Sampler& add(const char* name) { return world.createObject(name).addComponent<engine::Sampler>(); }
};

}  // namespace

TEST(ChordEditor, AChordPlaysAtOnceOrAsAnArpeggioOfItsInterval) {
    Editor e;
    e.editor.PlayLevelChord(e.level);
    EXPECT_EQ(e.piano.soundingNotes(), 4);
    Editor a;
    a.editor.playArpeggio = true;
    a.editor.arpeggioInterval = 0.2f;
    a.editor.PlayLevelChord(a.level);
    EXPECT_EQ(a.piano.soundingNotes(), 1);
    // At an interval of 0.2 s the later notes fall due at 0.2, 0.4 and 0.6 s. The checks stay at
    // least 0.05 s, five frames, away from those moments, so a note that lands a frame early or
    // late does not change a count.
    const struct {
        float wait;
        int notes;
    } steps[] = {{0.1f, 1}, {0.15f, 2}, {0.2f, 3}, {0.2f, 4}};  // at 0.1, 0.25, 0.45 and 0.65 s
    for (const auto& step : steps) {
        a.run(step.wait);
        EXPECT_EQ(a.piano.soundingNotes(), step.notes);
    }
    EXPECT_EQ(a.muffled.soundingNotes(), 0);
}

TEST(ChordEditor, MenuNotesAndTheChordsEndsPlayOnTheMuffledPiano) {
    struct Case {
        const char* what;
        void (Tessorin::ChordEditor::*play)(const Tessorin::Level&);
        int notes;
    };
    for (const Case& c : {Case{"menu notes", &Tessorin::ChordEditor::PlayLevelMenuNotes, 2},
                          Case{"base and top", &Tessorin::ChordEditor::PlayBaseAndTop, 2}}) {
        SCOPED_TRACE(c.what);
        Editor e;
        (e.editor.*c.play)(e.level);
        EXPECT_EQ(e.muffled.soundingNotes(), c.notes);
        EXPECT_EQ(e.piano.soundingNotes(), 0);
        Editor a;
        a.editor.playArpeggio = true;
        (a.editor.*c.play)(a.level);
        EXPECT_EQ(a.muffled.soundingNotes(), 1);
        // The interval keeps its default here; the second note has to arrive within these 16
        // frames.
        a.run(0.16f);
        EXPECT_EQ(a.muffled.soundingNotes(), 2);
    }
    Editor e;
    // An unfilled level: no chord ends and no menu notes, so both calls must strike nothing.
    Tessorin::Level silent;
    e.editor.PlayBaseAndTop(silent);
    e.editor.PlayLevelMenuNotes(silent);
    EXPECT_EQ(e.muffled.soundingNotes(), 0);
}
