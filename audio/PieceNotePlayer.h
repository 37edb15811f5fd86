// The notes of the pieces in play: while a puzzle spawns, the n-th piece to arrive sounds
// the n-th note of the level's chord on the piano (a chord shorter than the pieces so far
// sounds nothing), only in puzzle mode, so the editor's pieces stay silent; a solved level
// plays its whole chord as an arpeggio, a note every 0.05 s of game time.
#pragma once

#include <string>
#include <vector>

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"

class PieceCollection;

class PieceNotePlayer : public StateBehaviour {
public:
    static constexpr float ArpeggioInterval = 0.05f;

    // Scene value.
    engine::Ref<PieceCollection> pieceCollection;

    void PlayPieceTone(const std::string& id);
    void PlayLevelCompleted();

protected:
    void ForceSetup() override;
};
