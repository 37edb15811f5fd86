#include "core/models/SaveFileModel.h"

#include "engine/io/Prefs.h"

int SaveFileModel::profileIndex() {
    if (engine::Prefs::hasKey(SaveFilePref)) _profileIndex = engine::Prefs::getInt(SaveFilePref);
    return _profileIndex;
}

void SaveFileModel::setProfileIndex(int index) {
    if (index == _profileIndex) return;
    _profileIndex = index;
    engine::Prefs::setInt(SaveFilePref, index);
    OnSaveFileIndexChanged.fire(index);
}
