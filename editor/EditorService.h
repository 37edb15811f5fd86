// The editor's modes, freezing, saving and sharing. Stand-in: keeps its collaborators,
// listens to mode changes and registers its command handler; the commands act on
// nothing yet.
#pragma once

#include "core/commands/ControllerAction.h"
#include "core/framework/SetupableBehaviour.h"
#include "engine/core/Ref.h"

class State;
class PieceCollection;
class PuzzleLoader;
class Grid;

class EditorService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state, PieceCollection* pieceCollection, PuzzleLoader* loader, Grid* grid);

protected:
    void onDestroyed() override;

private:
    void OnAction(const ControllerAction& action);

    State* _state = nullptr;
    engine::Ref<PieceCollection> _pieceCollection;
    engine::Ref<PuzzleLoader> _loader;
    engine::Ref<Grid> _grid;
};
