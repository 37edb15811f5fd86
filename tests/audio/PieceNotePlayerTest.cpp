/*
 * Checks when the player strikes notes: as pieces arrive in puzzle mode with a level open, and as
 * a timed arpeggio when the level is completed. The strikes go to the recorder that PieceSounds
 * installs, so the tests read back names, instruments and scaled times.
 */
#include <gtest/gtest.h>

#include "PieceSoundsFixture.h"
#include "audio/PieceNotePlayer.h"

using piecesounds::PieceSounds;

namespace {

struct Notes : PieceSounds {
    PieceNotePlayer& player = world.createObject("PieceNotePlayer").addComponent<PieceNotePlayer>();
    // The PieceSounds constructor has run by now, so pieces already points at a collection that is
    // set up.
    Notes() {
        player.pieceCollection = pieces;
        player.Setup();
    }
    void spawnAll(Tessorin::Level& level) {
        for (const auto& piece : level.pieces) add(*piece);
    }
};

}  // namespace

TEST(PieceNotePlayer, TheNthPieceToArriveSoundsTheNthNoteWhileTheChordLasts) {
    Notes n;
    // Five pieces, three of them with a note: the chord has three names.
    auto level = n.openLevel({"C4", "", "E4", "G4", ""});
    n.spawnAll(*level);
    EXPECT_EQ(n.notes.keys(), (std::vector<std::string>{"C4", "E4", "G4"}));
    for (const auto& s : n.notes.notes) EXPECT_EQ(s.instrument, Instrument::Piano);
}

TEST(PieceNotePlayer, PiecesSoundOnlyInPuzzleModeWithALevelOpen) {
    for (Mode mode : {Mode::editor, Mode::title, Mode::puzzleSong}) {
        SCOPED_TRACE(ToString(mode));
        Notes n;
        n.spawnAll(*n.openLevel({"C4", "E4"}, mode));
        EXPECT_TRUE(n.notes.notes.empty());
    }
    Notes n;
    n.state.gameState.setMode(Mode::puzzle);
    n.add("no level");
    EXPECT_TRUE(n.notes.notes.empty());
}

TEST(PieceNotePlayer, ASolvedLevelPlaysItsChordANoteEveryFiveHundredthsOfGameTime) {
    Notes n;
    n.world.clock().setTimeScale(0.5f);
    n.openLevel({"C4", "", "E4", "G4"}, Mode::editor);  // the arpeggio plays in any mode
    n.state.activeLevel.FireActiveLevelCompleted();
    // Thirty steps of 0.01 s at half speed make 0.15 s of game time, enough for the third note at
    // 0.1 s. Delays on unscaled time would show as gaps of 0.025 s in the recorded times.
    for (int i = 0; i < 30; ++i) n.world.step(0.01f);
    ASSERT_EQ(n.notes.keys(), (std::vector<std::string>{"C4", "E4", "G4"}));
    const float start = n.notes.notes[0].time;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(n.notes.notes[i].time - start, 0.05f * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(n.notes.notes[i].instrument, Instrument::Piano);
    }
    n.state.activeLevel.setLevel(nullptr);
    n.state.activeLevel.FireActiveLevelCompleted();
    n.world.step(0.01f);
    EXPECT_EQ(n.notes.notes.size(), 3u);
}
