/*
 * Answers queries about a stage's levels from their current progress on each call, so nothing here
 * has to be refreshed when progress changes.
 */
#include "core/puzzle/Stage.h"

namespace Tessorin {

// An empty localiser falls back to stageName just as an empty tag does.
std::string Stage::GetFormattedStageName(const Localiser& localise) const {
    std::string title = localisationTag.empty() || !localise ? stageName : localise(localisationTag);
    return std::to_string(index + 1) + ". " + title;
}

bool Stage::ContainsLevel(const Level* level) const { return levels.Contains(level); }

bool Stage::TryGetLevel(const std::string& id, std::shared_ptr<Level>& level) const {
    for (const auto& l : levels)
        if (l->id == id) {
            level = l;
            return true;
        }
    // Overwrites whatever the caller passed in, so a miss cannot leave an earlier level behind.
    level = nullptr;
    return false;
}

bool Stage::TryGetLevel(int index, std::shared_ptr<Level>& level) const {
    level = levels.Get(index);
    return level != nullptr;
}

int Stage::GetCompletedLevels() const {
    int n = 0;
    for (const auto& l : levels) n += l->progress() == Progress::Completed;
    return n;
}

// A stage without levels counts as completed, since 0 equals 0.
bool Stage::AllLevelsCompleted() const { return GetCompletedLevels() == levels.Count(); }

std::vector<std::shared_ptr<Level>> Stage::GetUncompletedLevels() const {
    return levels.Where([](const std::shared_ptr<Level>& l) { return l->progress() != Progress::Completed; });
}

}  // namespace Tessorin
