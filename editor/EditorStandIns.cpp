// Out-of-line parts of the editor stand-ins.
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "core/util/MethodHandler.h"
#include "editor/EditorAction.h"
#include "editor/EditorService.h"
#include "editor/UndoService.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PuzzleLoader.h"

void EditorService::Setup(State* state, PieceCollection* pieceCollection, PuzzleLoader* loader, Grid* grid) {
    _state = state;
    _pieceCollection = pieceCollection;
    _loader = loader;
    _grid = grid;
    // Without a state there is no mode signal to follow, so the subscription is skipped while the
    // rest of the set-up still runs.
    if (state) connections() += state->gameState.modeChanged.subscribe([](Mode) {});
    Dispatcher::Register(this, &EditorService::OnAction);
    SetupableBehaviour::Setup();
}

// Takes back the registration made in Setup, with the same object and method, so that no later
// action is sent to a destroyed service.
void EditorService::onDestroyed() { Dispatcher::Unregister(this, &EditorService::OnAction); }

void EditorService::OnAction(const ControllerAction&) {}

namespace Tessorin {

void UndoService::Setup(State* state, PieceCollection* pieces, Grid* grid) {
    _state = state;
    _pieces = pieces;
    _grid = grid;
    // Each mode change reaches Clear through OnModeChanged, so steps logged in one mode cannot be
    // undone in the next.
    if (state) connections() += SubscribeMethod(state->gameState.modeChanged, this, &UndoService::OnModeChanged);
    Dispatcher::Register(this, &UndoService::OnAction);
    SetupableBehaviour::Setup();
}

void UndoService::onDestroyed() { Dispatcher::Unregister(this, &UndoService::OnAction); }

void UndoService::Clear() {
    if (!_state) return;
    _state->undoModel.undoActions.clear();
    _state->undoModel.redoActions.clear();
}

// The back of each list is the top of its stack. Logging A and B and then undoing leaves A to undo
// and B to redo; logging C now gives A, C and an empty redo list, because B no longer follows from
// the last step. An undo with nothing logged does nothing.
void UndoService::OnAction(const ControllerAction& action) {
    if (!_state) return;
    UndoModel& undo = _state->undoModel;
    switch (action.type) {
        case ControllerActionType::RESET_EDITOR:
            Clear();
            break;
        case ControllerActionType::LOG_EDITOR_ACTION:
            undo.undoActions.push_back(action.As<LogEditorActionAction>().action);
            undo.redoActions.clear();
            break;
        case ControllerActionType::EDITOR_UNDO:
            if (!undo.undoActions.empty()) {
                undo.redoActions.push_back(undo.undoActions.back());
                undo.undoActions.pop_back();
            }
            break;
        default:
            break;
    }
}

}  // namespace Tessorin
