// The save slots: which one is current (mirrored in the preference store under
// "ActivePlayerProfileIndex") and the main progress read from each slot that has one,
// which the save-slot views show.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/save/ProgressData.h"
#include "engine/core/Event.h"

class SaveFileModel {
public:
    static constexpr const char* SaveFilePref = "ActivePlayerProfileIndex";
    static constexpr int SlotCount = 3;  // slots 0 to 2, as the menus show them

    engine::Event<int> OnSaveFileIndexChanged;

    // Reads the preference when it is there and makes it current; a stored index outside
    // the slots is taken to the nearest slot, written back, with a warning.
    int profileIndex();
    // A different index is stored, written to the preference store, then announced.
    void setProfileIndex(int index);

    void AddSaveFile(int index, std::shared_ptr<ProgressData> file) { _files[index] = std::move(file); }
    bool HasSaveFile(int index) const { return _files.contains(index); }
    std::shared_ptr<ProgressData> GetSaveFile(int index) const {
        auto it = _files.find(index);
        return it == _files.end() ? nullptr : it->second;
    }
    void RemoveSaveFile(int index) { _files.erase(index); }
    std::vector<std::shared_ptr<ProgressData>> GetProgressDataList() const {
        std::vector<std::shared_ptr<ProgressData>> list;
        for (const auto& [index, file] : _files) list.push_back(file);
        return list;
    }

private:
    int _profileIndex = 0;
    std::map<int, std::shared_ptr<ProgressData>> _files;
};
