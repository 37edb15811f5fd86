/*
 * Keeps the current slot in memory and in the preference store in step; a new index is written out
 * before listeners hear of it.
 */
#include "core/models/SaveFileModel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

int SaveFileModel::profileIndex() {
    if (!engine::Prefs::hasKey(SaveFilePref)) return _profileIndex;
    const int stored = engine::Prefs::getInt(SaveFilePref);
    // With slots 0 to 2, a stored 7 becomes 2 and a stored -1 becomes 0. This correction fires no
    // event.
    _profileIndex = std::clamp(stored, 0, SlotCount - 1);
    if (_profileIndex != stored) {
        engine::log::warning("[SaveFileModel] Stored save slot " + std::to_string(stored) + " is no slot; using slot " +
                             std::to_string(_profileIndex));
        engine::Prefs::setInt(SaveFilePref, _profileIndex);
    }
    return _profileIndex;
}

void SaveFileModel::setProfileIndex(int index) {
    if (index == _profileIndex) return;
    _profileIndex = index;
    engine::Prefs::setInt(SaveFilePref, index);
    OnSaveFileIndexChanged.fire(index);
}
