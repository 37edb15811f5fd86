// Lets go of pieces a tracked hand still held when the player switched to controllers:
// one frame after hand tracking turns off, every loose piece whose object is no longer
// active in the scene is force-released. Pieces that stayed active (a controller holds
// them, or nothing does) are left alone. The check runs on the shared routine host, and
// only this releaser's own pending check is ever stopped there.
#pragma once

#include <vector>

#include "core/framework/StaticBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class PieceCollection;
class PieceView;

class HeldPieceReleaser {
public:
    // Subscribes to the hand-tracking facade's after-frame change event.
    explicit HeldPieceReleaser(PieceCollection* pieceCollection);
    HeldPieceReleaser(const HeldPieceReleaser&) = delete;
    HeldPieceReleaser& operator=(const HeldPieceReleaser&) = delete;

    // Tracking off: replaces a still pending check with a new one. Tracking on: nothing.
    void CheckIfStillholidingPiecesNextFrame(bool active);

private:
    engine::Routine CheckIfHoldingPieces();

    engine::Ref<PieceCollection> _pieceCollection;
    std::vector<PieceView*> _loose;  // reused by every check
    StaticRoutines _check;
    engine::ConnectionSet _connections{this};
};
