/*
 * Sorts the level list again after each addition or replacement and searches it from the front, so
 * among levels sharing an id or name the first in list order is found. Look-ups return null when
 * nothing matches. The searches and the sort dereference the entries, so the list must not hold
 * null pointers.
 */
#include "core/models/CustomLevelModel.h"

#include <algorithm>

#include "core/puzzle/Level.h"

void CustomLevelModel::AddLevel(LevelPtr level) {
    levels.push_back(std::move(level));
    Sort();
}

void CustomLevelModel::AddLevels(const std::vector<LevelPtr>& newLevels) {
    levels.insert(levels.end(), newLevels.begin(), newLevels.end());
    // One sort serves the whole batch.
    Sort();
}

void CustomLevelModel::UpdateLevel(LevelPtr level) {
    if (!level) return;
    // Matching by id lets a different object, such as an edited copy, take the old one's place;
    // the sort then positions it by its own creation date.
    auto it = std::find_if(levels.begin(), levels.end(), [&](const LevelPtr& l) { return l->id == level->id; });
    if (it == levels.end()) return;
    levels.erase(it);
    levels.push_back(std::move(level));
    Sort();
}

CustomLevelModel::LevelPtr CustomLevelModel::Get(const std::string& id) const {
    for (const LevelPtr& l : levels)
        if (l->id == id) return l;
    return nullptr;
}

CustomLevelModel::LevelPtr CustomLevelModel::Get(const std::string& id, const std::string& name) const {
    for (const LevelPtr& l : levels)
        if (l->id == id && l->levelName == name) return l;
    return nullptr;
}

CustomLevelModel::LevelPtr CustomLevelModel::GetByName(const std::string& name) const {
    for (const LevelPtr& l : levels)
        if (l->levelName == name) return l;
    return nullptr;
}

bool CustomLevelModel::TryGetLevel(const std::string& id, LevelPtr& level) const {
    // A miss overwrites the caller's pointer with null.
    level = Get(id);
    return level != nullptr;
}

void CustomLevelModel::RemoveLevel(const std::string& name) {
    auto it = std::find_if(levels.begin(), levels.end(), [&](const LevelPtr& l) { return l->levelName == name; });
    // Erasing keeps the order of the rest, so no sort is needed.
    if (it != levels.end()) levels.erase(it);
}

void CustomLevelModel::SetAllProgress(Progress progress) {
    for (const LevelPtr& l : levels) l->setProgress(progress);
}

void CustomLevelModel::Sort() {
    // The comparison must stay strict, as std::sort requires; levels with equal dates end up in no
    // guaranteed order.
    std::sort(levels.begin(), levels.end(), [](const LevelPtr& a, const LevelPtr& b) { return a->created > b->created; });
}
