// The record of one undoable editor step: what kind of step it was. The data to revert
// it comes with the editor's tools.
#pragma once

namespace Tessorin {

class EditorAction {
public:
    enum class Type : int { RemoveGridCell = 0, AddGridCell = 1, AddSegment = 2, RemoveSegment = 3, EditColor = 4, DeletePiece = 5 };

    explicit EditorAction(Type type) : type(type) {}
    virtual ~EditorAction() = default;

    Type type;
};

}  // namespace Tessorin
