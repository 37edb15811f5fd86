/*
 * Keeps the level list and tells listeners about it. Levels are stored before OnAdded fires, so a
 * listener already finds them through the lookups.
 */
#include "core/models/PlaytestLevelsModel.h"

#include "core/puzzle/Level.h"

// Ids are not compared, so two levels may share one; the lookups then stop at the first.
void PlaytestLevelsModel::AddLevel(LevelPtr level) {
    levels.push_back(level);
    OnAdded.fire(level);
}

void PlaytestLevelsModel::AddLevels(const std::vector<LevelPtr>& newLevels) {
    levels.insert(levels.end(), newLevels.begin(), newLevels.end());
    for (const LevelPtr& level : newLevels) OnAdded.fire(level);
}

bool PlaytestLevelsModel::HasLevel(const std::string& id) const {
    for (const LevelPtr& l : levels)
        if (l->id == id) return true;
    return false;
}

// On a miss the caller's pointer is set to null, not left alone.
bool PlaytestLevelsModel::TryGetLevel(const std::string& id, LevelPtr& level) const {
    for (const LevelPtr& l : levels)
        if (l->id == id) {
            level = l;
            return true;
        }
    level = nullptr;
    return false;
}

void PlaytestLevelsModel::Clear() {
    // The loop walks a copy, so a listener that changes the list cannot invalidate the iteration.
    const std::vector<LevelPtr> snapshot = levels;
    for (const LevelPtr& level : snapshot) OnRemoved.fire(level);
    levels.clear();
}

void PlaytestLevelsModel::SetAllProgress(Progress progress) {
    for (const LevelPtr& l : levels) l->setProgress(progress);
}
