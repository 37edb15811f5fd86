// The plain records of a main progress file: one per stage and level of the two
// campaign volumes, progress kept as the name of the Progress member. Filled from the
// model by the builders in ProgressRecords.h; nothing changes a record afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct LevelProgress {
    std::string id;
    std::optional<std::string> name;  // the game's other side may store none
    std::string progress;  // "Locked", "Unlocked", "InProgress" or "Completed"
    float timeSpent = 0.0f;
    float completionTime = 0.0f;

    friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

struct StageProgress {
    std::string id;
    std::string progress;
    std::vector<LevelProgress> levels;

    int SolvedLevels() const;
    friend bool operator==(const StageProgress&, const StageProgress&) = default;
};

struct ProgressData {
    std::string version;
    std::vector<StageProgress> stages;
    // Files of earlier builds may have none.
    std::optional<std::vector<StageProgress>> volumeTwo = std::vector<StageProgress>{};

    int SolvedLevels() const;
    int SolvedLevelsVol2() const;
    friend bool operator==(const ProgressData&, const ProgressData&) = default;
};
