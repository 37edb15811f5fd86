// The editor's undo and redo stacks. The undo service pushes and pops the records; the
// undo view shows its button while something can be undone. The top of a stack is its
// back(). The records are the editor's own type; the model only holds them.
#pragma once

#include <memory>
#include <vector>

namespace Tessorin {

class EditorAction;

class UndoModel {
public:
    std::vector<std::shared_ptr<EditorAction>> redoActions;
    std::vector<std::shared_ptr<EditorAction>> undoActions;

    bool HasUndoableActions() const { return !undoActions.empty(); }
};

}  // namespace Tessorin
