// An unlockable group of levels of a stage set, each kept under the id its puzzle file gives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Collection.h"
#include "core/base/UnlockableEntity.h"
#include "core/puzzle/Level.h"

namespace Tessorin {

// Looks up the localised text of a key (the UI's localisation table).
using Localiser = std::function<std::string(std::string_view key)>;

class Stage : public UnlockableEntity {
public:
    std::string stageName;
    std::string localisationTag;  // empty when the file gives none
    int index = 0;
    int minPuzzlesToUnlock = 0;
    bool unlockedDuringGameplay = false;
    Collection<Level> levels;

    // "3. " followed by the localised tag, or the stage name when there is no tag.
    std::string GetFormattedStageName(const Localiser& localise) const;
    bool ContainsLevel(const Level* level) const;
    bool TryGetLevel(const std::string& id, std::shared_ptr<Level>& level) const;
    bool TryGetLevel(int index, std::shared_ptr<Level>& level) const;
    int GetCompletedLevels() const;
    bool AllLevelsCompleted() const;
    std::vector<std::shared_ptr<Level>> GetUncompletedLevels() const;
};

}  // namespace Tessorin
