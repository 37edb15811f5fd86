// Keeps the editor's undo stack from logged steps. Stand-in: logs and empties the stacks
// (on reset and on every mode change); undoing moves the top step to the redo stack
// without reverting it yet.
#pragma once

#include "core/commands/ControllerAction.h"
#include "core/framework/SetupableBehaviour.h"
#include "core/state/Mode.h"
#include "engine/core/Ref.h"

class State;
class PieceCollection;
class Grid;

namespace Tessorin {

class UndoService : public SetupableBehaviour {
public:
    using SetupableBehaviour::Setup;
    void Setup(State* state, PieceCollection* pieces, Grid* grid);

protected:
    void onDestroyed() override;

private:
    void OnAction(const ControllerAction& action);
    void OnModeChanged(Mode) { Clear(); }
    void Clear();

    State* _state = nullptr;
    engine::Ref<PieceCollection> _pieces;
    engine::Ref<Grid> _grid;
};

}  // namespace Tessorin
