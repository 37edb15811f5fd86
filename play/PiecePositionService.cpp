/*
 * Measures the listed pieces, bar held ones, against the head and the puzzle in each physics step,
 * then pushes them or puts their normal angular drag back. The measurements live in members
 * overwritten piece by piece, so the range test and ApplyReturnForce must follow UpdatePieceParams
 * for the same piece. The list is kept by the collection's added and removed events, and a piece's
 * index in it chooses its slot.
 */
#include "play/PiecePositionService.h"

#include <algorithm>

#include "core/framework/SceneFinder.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "input/CameraRig.h"
#include "input/Player.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"
#include "play/PuzzlePosition.h"

void PiecePositionService::Setup(PieceCollection* pieceCollection, PuzzlePosition* puzzlePosition) {
    _pieceCollection = pieceCollection;
    _puzzlePosition = puzzlePosition;
    if (SceneFinder* finder = SceneFinder::I()) _player = finder->player();
    if (!pieceCollection) return;
    connections() += pieceCollection->OnPieceAdded.subscribe([this](const std::string& id) {
        if (PieceCollection* c = _pieceCollection.get())
            if (PieceView* view = c->Get(id)) _scenePieces.emplace_back(view);
    });
    connections() += pieceCollection->OnPieceRemoved.subscribe([this](const std::string& id) {
        // Dead references come first in the test, as they have no id to read, and are swept out on
        // the same occasion.
        std::erase_if(_scenePieces, [&](const engine::Ref<PieceView>& v) { return !v || v->id == id; });
    });
}

void PiecePositionService::onPhysicsStep() {
    if (ScriptDefine::Recorder) return;
    for (std::size_t i = 0; i < _scenePieces.size(); ++i) {
        PieceView* piece = _scenePieces[i].get();
        // A piece in a hand follows the hand alone.
        if (!piece || piece->grabbed() || !UpdatePieceParams(*piece, static_cast<int>(i))) continue;
        // One failed test is enough. With the puzzle 1.0 from the head, a piece is too far beyond
        // 1.4, and too far aside beyond 75 degrees.
        const bool outOfRange = !_pieceBetweenPlayerAndPuzzle || _headToPiece > _headToPuzzle + OutOfBoundsRadiusMargin ||
                                _pieceToHeadAngle > MinPieceToHeadAngle;
        if (outOfRange) ApplyReturnForce(*piece);
        else SetDefaultPhysics(*piece);
    }
}

bool PiecePositionService::UpdatePieceParams(PieceView& piece, int index) {
    Player* player = _player.get();
    const engine::Transform* head = player ? player->cameraRig.head.get() : nullptr;
    SceneFinder* finder = SceneFinder::I();
    const Grid* grid = finder ? finder->grid().get() : nullptr;
    if (!head || !grid) return false;
    const engine::Vector3 headPos = head->position();
    const engine::Vector3 puzzlePos = grid->transform().position();
    const engine::Transform* segments = piece.segmentParent.get();
    // Measured at the first cube, since the piece's origin may lie away from its cubes; a piece
    // without cubes falls back to the origin.
    const engine::Vector3 piecePos =
        segments && segments->childCount() > 0 ? segments->child(0)->position() : piece.transform().position();
    _headToPuzzle = engine::distance(headPos, puzzlePos);
    _headToPiece = engine::distance(headPos, piecePos);
    _headToPuzzleDirection = engine::normalized(puzzlePos - headPos);
    _headPlane = engine::Plane(_headToPuzzleDirection, headPos);
    _pieceBetweenPlayerAndPuzzle = _headPlane.getDistanceToPoint(piecePos) > 0;
    _pieceToHeadAngle = engine::angle(_headToPuzzleDirection, piecePos - headPos);
    if (PuzzlePosition* position = _puzzlePosition.get())
        position->GetPiecePositionsAroundPuzzle(static_cast<int>(_scenePieces.size()), 0.1f, _positions);
    // Slots are counted for the whole list, held and placed pieces included, so picking one up
    // does not shift the others. An index past the end takes slot 0; with no slots at all the
    // previous target stays.
    if (!_positions.empty())
        _pieceTargetPos = _positions[static_cast<std::size_t>(index) < _positions.size() ? index : 0];
    return true;
}

void PiecePositionService::ApplyReturnForce(PieceView& piece) {
    const engine::Transform* segments = piece.segmentParent.get();
    engine::Rigidbody* body = piece.rigidBody.get();
    if (!segments || segments->childCount() == 0 || !body) return;
    body->setAngularDrag(ForceAngularDrag);
    _forceDirection = engine::normalized(_pieceTargetPos - segments->child(0)->position());
    // Adds a fixed step whatever the distance: ten steps in one direction add 0.25 to the speed.
    body->setVelocity(body->velocity() + _forceDirection * OutOfBoundsForceMultiplier);
}

void PiecePositionService::SetDefaultPhysics(PieceView& piece) {
    if (engine::Rigidbody* body = piece.rigidBody.get()) body->setAngularDrag(DefaultAngularDrag);
}
