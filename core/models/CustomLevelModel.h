// The player's own puzzles built with the editor, newest creation date first after every
// addition or update. Plain list of shared levels; no events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/Progress.h"

namespace Tessorin {
class Level;
}

class CustomLevelModel {
public:
    using LevelPtr = std::shared_ptr<Tessorin::Level>;

    std::vector<LevelPtr> levels;
    bool IsLoadingLevels = false;

    void Clear() { levels.clear(); }
    void AddLevel(LevelPtr level);
    void AddLevels(const std::vector<LevelPtr>& newLevels);
    // Replaces the first level with the same id by the given one; no such level: nothing.
    void UpdateLevel(LevelPtr level);

    LevelPtr Get(const std::string& id) const;
    LevelPtr Get(const std::string& id, const std::string& name) const;
    LevelPtr GetByName(const std::string& name) const;
    bool HasLevel(const std::string& id) const { return Get(id) != nullptr; }
    bool HasLevelWithName(const std::string& name) const { return GetByName(name) != nullptr; }
    bool TryGetLevel(const std::string& id, LevelPtr& level) const;
    // Removes the first level with that name.
    void RemoveLevel(const std::string& name);
    void SetAllProgress(Progress progress);

private:
    void Sort();
};
