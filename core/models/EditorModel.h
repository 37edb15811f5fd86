// The editor state more than one component needs: mode, freeze, the cursor's grid, the
// edited puzzle's name, id and unsaved flag, and the size limits. Setters with an event
// fire only on a change; name, id and the cursor record are stored without one.
#pragma once

#include <memory>
#include <string>

#include "core/models/EditMode.h"
#include "core/models/FreezeReason.h"
#include "core/models/VoxelCreationData.h"
#include "engine/core/Event.h"

class EditorModel {
public:
    engine::Event<EditMode> OnEditModeChanged;
    engine::Event<bool> OnFrozenChanged;
    engine::Event<bool> OnIsAddingChanged;
    engine::Event<bool> OnUnsavedChangesChanged;

    EditMode editMode() const { return _editMode; }
    bool frozen() const { return _frozen; }
    bool isAdding() const { return _isAdding; }
    const std::shared_ptr<VoxelCreationData>& voxelCreationData() const { return _voxelCreationData; }
    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    bool unsavedChanges() const { return _unsavedChanges; }

    void setEditMode(EditMode value);
    void setFrozen(bool value);
    void setIsAdding(bool value);
    void setVoxelCreationData(std::shared_ptr<VoxelCreationData> value);
    void setName(const std::string& value);
    void setId(const std::string& value);
    void setUnsavedChanges(bool value);

    int maxGridCubes = 150;
    int maxPieces = 25;
    int maxPieceSegments = 30;
    FreezeReason reason = FreezeReason::none;

private:
    EditMode _editMode = EditMode::Playing;
    bool _frozen = false;
    bool _isAdding = false;
    std::shared_ptr<VoxelCreationData> _voxelCreationData = std::make_shared<VoxelCreationData>();
    std::string _name;
    std::string _id;
    bool _unsavedChanges = false;
};
