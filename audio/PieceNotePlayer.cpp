/*
 * Turns two game events into notes: ForceSetup subscribes to both, an added piece sounds a single
 * note of the level's chord, and a completed level starts a routine that plays the chord through.
 */
#include "audio/PieceNotePlayer.h"

#include "core/facades/INotePlayer.h"
#include "core/puzzle/Level.h"
#include "core/state/State.h"
#include "engine/core/Routine.h"
#include "play/PieceCollection.h"

namespace {

void Play(const std::string& key) {
    if (INotePlayer* player = INotePlayer::Current()) player->PlayNote(key, PlayNoteOptions{});
}

// The chord is taken by value so the routine owns it across its waits, whatever happens to the
// caller's copy.
engine::Routine arpeggio(std::vector<std::string> chord, float interval) {
    for (const std::string& key : chord) {
        Play(key);
        co_await engine::wait_seconds(interval);
    }
}

}  // namespace

void PieceNotePlayer::ForceSetup() {
    // Without a state nothing is subscribed, which is why the handlers use state() unchecked.
    if (!state()) return;
    if (PieceCollection* pieces = pieceCollection.get())
        connections() += pieces->OnPieceAdded.subscribe([this](const std::string& id) { PlayPieceTone(id); });
    connections() += state()->activeLevel.onActiveLevelCompleted.subscribe([this] { PlayLevelCompleted(); });
}

void PieceNotePlayer::PlayPieceTone(const std::string&) {
    const auto& level = state()->activeLevel.level();
    PieceCollection* pieces = pieceCollection.get();
    if (!level || !pieces || state()->gameState.mode() != Mode::puzzle) return;
    const std::vector<std::string> chord = level->GetChord();
    // The count picks the note and the id plays no part: with three pieces held, chord[2] sounds.
    // This relies on the new piece being counted before the event fires.
    const std::size_t n = static_cast<std::size_t>(pieces->Count());
    if (n == 0 || chord.size() < n) return;
    if (!chord[n - 1].empty()) Play(chord[n - 1]);
}

void PieceNotePlayer::PlayLevelCompleted() {
    if (const auto& level = state()->activeLevel.level()) startRoutine(arpeggio(level->GetChord(), ArpeggioInterval));
}
