// Keeps loose pieces in reach. Stand-in: keeps what start-up gives it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PieceCollection;
class PuzzlePosition;

class PiecePositionService : public engine::Behaviour {
public:
    void Setup(PieceCollection* pieceCollection, PuzzlePosition* puzzlePosition) {
        _pieceCollection = pieceCollection;
        _puzzlePosition = puzzlePosition;
        _isSetup = true;
    }
    bool IsSetup() const { return _isSetup; }

private:
    engine::Ref<PieceCollection> _pieceCollection;
    engine::Ref<PuzzlePosition> _puzzlePosition;
    bool _isSetup = false;
};
