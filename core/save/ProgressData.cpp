/*
 * Counts solved levels by summing over stages, and looks up a custom level's progress by id.
 */
#include "core/save/ProgressData.h"

#include "core/save/CustomLevelProgress.h"

namespace {
constexpr const char* CompletedName = "Completed";

int Solved(const std::vector<StageProgress>& stages) {
    int count = 0;
    for (const StageProgress& stage : stages) count += stage.SolvedLevels();
    return count;
}
}  // namespace

int StageProgress::SolvedLevels() const {
    int count = 0;
    // Progress is stored as text, and only an exact, case-sensitive match with the completed name
    // counts.
    for (const LevelProgress& level : levels)
        if (level.progress == CompletedName) ++count;
    return count;
}

int ProgressData::SolvedLevels() const { return Solved(stages); }

// The second volume is optional; when absent it counts as 0.
int ProgressData::SolvedLevelsVol2() const { return volumeTwo ? Solved(*volumeTwo) : 0; }

bool CustomLevelProgress::TryGetProgress(const std::string& id, LevelProgress& progress) const {
    for (const LevelProgress& level : levels)
        if (level.id == id) {
            // The first entry with the id wins. On a miss the output is reset to a default, so a
            // caller's earlier value doesn't survive.
            progress = level;
            return true;
        }
    progress = LevelProgress{};
    return false;
}
