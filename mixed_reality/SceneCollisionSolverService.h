// Keeps the puzzle out of the room's furniture. Stand-in: keeps its collaborators.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PieceCollection;
class PuzzleMovement;
class State;

class SceneCollisionSolverService : public engine::Behaviour {
public:
    // Stores the three pointers unchecked; calling it again replaces them all.
    void Setup(PieceCollection* pieceCollection, PuzzleMovement* puzzleMovement, State* state) {
        _pieceCollection = pieceCollection;
        _puzzleMovement = puzzleMovement;
        _state = state;
    }
    // Depends on the state alone: a null collection or movement still gives true, a null state
    // false.
    bool IsSetup() const { return _state != nullptr; }

private:
    engine::Ref<PieceCollection> _pieceCollection;
    engine::Ref<PuzzleMovement> _puzzleMovement;
    // A plain pointer that does not keep the State alive.
    State* _state = nullptr;
};
