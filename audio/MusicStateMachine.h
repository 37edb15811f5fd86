// The adaptive background music: a state machine over silent, waiting, playing and muted
// states set in the scene. Stand-in: Setup starts the machine at its entry state.
#pragma once

#include "core/framework/MonoStateMachine.h"
#include "engine/core/Ref.h"

class PieceCollection;
class Grid;

class MusicStateMachine : public MonoStateMachine {
public:
    void Setup(PieceCollection* pieceCollection, Grid* grid) {
        _pieceCollection = pieceCollection;
        _grid = grid;
        Init();
    }

private:
    engine::Ref<PieceCollection> _pieceCollection;
    engine::Ref<Grid> _grid;
};
