// The record of a custom progress file: one LevelProgress per custom puzzle, then one
// per playtest puzzle.
#pragma once

#include <string>
#include <vector>

#include "core/save/ProgressData.h"

struct CustomLevelProgress {
    std::vector<LevelProgress> levels;

    // The first record with that id.
    bool TryGetProgress(const std::string& id, LevelProgress& progress) const;
    friend bool operator==(const CustomLevelProgress&, const CustomLevelProgress&) = default;
};
