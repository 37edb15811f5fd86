/*
 * Each setter returns early on an equal value and stores before it fires, so a listener that reads
 * the model back already sees the new state.
 */
#include "core/models/EditorModel.h"

#include <utility>

void EditorModel::setEditMode(EditMode value) {
    if (_editMode == value) return;
    _editMode = value;
    OnEditModeChanged.fire(value);
}

void EditorModel::setFrozen(bool value) {
    if (_frozen == value) return;
    _frozen = value;
    OnFrozenChanged.fire(value);
}

void EditorModel::setIsAdding(bool value) {
    if (_isAdding == value) return;
    _isAdding = value;
    OnIsAddingChanged.fire(value);
}

// Compares pointers, not contents: a new record with the same cell still replaces the old one, and
// edits made inside the shared record pass unnoticed here.
void EditorModel::setVoxelCreationData(std::shared_ptr<VoxelCreationData> value) {
    if (_voxelCreationData == value) return;
    _voxelCreationData = std::move(value);
}

void EditorModel::setName(const std::string& value) {
    if (_name == value) return;
    _name = value;
}

void EditorModel::setId(const std::string& value) {
    if (_id == value) return;
    _id = value;
}

void EditorModel::setUnsavedChanges(bool value) {
    if (_unsavedChanges == value) return;
    _unsavedChanges = value;
    OnUnsavedChangesChanged.fire(value);
}
