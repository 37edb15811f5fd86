// Lets go of held pieces when hand tracking is lost. Stand-in: keeps the piece collection.
#pragma once

class PieceCollection;

class HeldPieceReleaser {
public:
    explicit HeldPieceReleaser(PieceCollection* pieceCollection) : _pieceCollection(pieceCollection) {}

private:
    PieceCollection* _pieceCollection;
};
