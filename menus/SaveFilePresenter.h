// The rows of the three save slots. Stand-in: keeps the model.
#pragma once

#include "engine/core/Behaviour.h"

class SaveFileModel;

class SaveFilePresenter : public engine::Behaviour {
public:
    void Setup(SaveFileModel* saveFileModel) { _saveFileModel = saveFileModel; }
    bool IsSetup() const { return _saveFileModel != nullptr; }

private:
    SaveFileModel* _saveFileModel = nullptr;
};
