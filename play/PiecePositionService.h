// Keeps loose pieces in reach: every physics step it nudges each piece that strays
// (behind the player's head, much farther from the head than the puzzle, or far off to
// the side of the line from the head to the puzzle) towards its slot around the puzzle.
// Placed pieces are kinematic and ignore the nudge; a held piece is left to the hand.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/math/Types.h"

class PieceCollection;
class PuzzlePosition;
class PieceView;
class Player;

class PiecePositionService : public engine::Behaviour {
public:
    static constexpr float OutOfBoundsRadiusMargin = 0.4f;
    static constexpr float ForceAngularDrag = 0.75f;
    static constexpr float DefaultAngularDrag = 1.0f;
    static constexpr float OutOfBoundsForceMultiplier = 0.025f;
    static constexpr float MinPieceToHeadAngle = 75.0f;

    void Setup(PieceCollection* pieceCollection, PuzzlePosition* puzzlePosition);
    bool IsSetup() const { return _pieceCollection.get() != nullptr; }
    std::size_t pieceCount() const { return _scenePieces.size(); }

protected:
    void onPhysicsStep() override;

private:
    // False when the head or the grid is missing.
    bool UpdatePieceParams(PieceView& piece, int index);
    void ApplyReturnForce(PieceView& piece);
    static void SetDefaultPhysics(PieceView& piece);

    engine::Ref<Player> _player;
    engine::Ref<PieceCollection> _pieceCollection;
    std::vector<engine::Ref<PieceView>> _scenePieces;
    engine::Plane _headPlane;
    float _headToPuzzle = 0, _headToPiece = 0;
    engine::Vector3 _forceDirection{0};
    bool _pieceBetweenPlayerAndPuzzle = false;
    float _pieceToHeadAngle = 0;
    engine::Vector3 _headToPuzzleDirection{0};
    engine::Ref<PuzzlePosition> _puzzlePosition;
    engine::Vector3 _pieceTargetPos{0};
    std::vector<engine::Vector3> _positions;
};
