// Lets go of held pieces when hand tracking is lost. Stand-in: keeps the piece collection.
#pragma once

#include "engine/core/Ref.h"

class PieceCollection;

class HeldPieceReleaser {
public:
    explicit HeldPieceReleaser(PieceCollection* pieceCollection) : _pieceCollection(pieceCollection) {}

private:
    engine::Ref<PieceCollection> _pieceCollection;
};
