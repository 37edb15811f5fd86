/*
 * Turns the hand-tracking change event into a delayed sweep: the constructor subscribes, the
 * handler restarts a single routine, and that routine walks the loose pieces a frame later.
 * Without a hand-tracking instance nothing is subscribed and the object stays idle.
 */
#include "play/HeldPieceReleaser.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "input/HandTracking.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"

HeldPieceReleaser::HeldPieceReleaser(PieceCollection* pieceCollection) : _pieceCollection(pieceCollection) {
    HandTracking* tracking = HandTracking::I();
    if (!tracking) {
        engine::log::warning("[HeldPieceReleaser] No hand tracking to listen to");
        return;
    }
    _connections += tracking->OnActiveChangedLate.subscribe([this](bool active) { CheckIfStillholidingPiecesNextFrame(active); });
}

void HeldPieceReleaser::CheckIfStillholidingPiecesNextFrame(bool active) {
    if (active) return;
    _check.StopAll();
    _check.Start(CheckIfHoldingPieces());
}

engine::Routine HeldPieceReleaser::CheckIfHoldingPieces() {
    co_await engine::next_frame();
    // Read only after the wait, because the collection may have gone during that frame; a null one
    // ends the check with nothing released.
    PieceCollection* collection = _pieceCollection.get();
    if (!collection) co_return;
    // A release may move a piece onto the grid; the list taken first is the one walked.
    collection->GetLoosePieces(_loose);
    for (PieceView* piece : _loose) {
        if (piece->object().activeInHierarchy()) continue;
        engine::log::info("[HeldPieceReleaser] Piece was released forcefully after switching to controllers");
        piece->ForceRelease();
    }
}
