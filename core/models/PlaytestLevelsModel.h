// The playtest puzzles and the daily puzzle, with the end-date text and the texts and
// counters shown with them. Adding fires OnAdded per level; Clear fires OnRemoved per level.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Progress.h"
#include "engine/core/Event.h"

namespace Tessorin {
class Level;
}

struct PlaytestMetaData {
    std::string puzzleTestName;
    int weekIndex = 0;
    std::optional<std::string> mainText;
    std::optional<std::string> subText;
    std::optional<std::string> mainTextResolved;
    std::optional<std::string> subTextResolved;
};

class PlaytestLevelsModel {
public:
    using LevelPtr = std::shared_ptr<Tessorin::Level>;

    engine::Event<> OnExpirationStringChanged;
    engine::Event<const LevelPtr&> OnAdded;
    engine::Event<const LevelPtr&> OnRemoved;

    std::vector<LevelPtr> levels;
    PlaytestMetaData meta;

    const std::string& expirationDateString() const { return _expirationDateString; }
    void setExpirationDateString(const std::string& value) {
        if (value == _expirationDateString) return;
        _expirationDateString = value;
        OnExpirationStringChanged.fire();
    }

    void AddLevel(LevelPtr level);
    // Appends all first, then fires OnAdded for each in order.
    void AddLevels(const std::vector<LevelPtr>& newLevels);
    bool HasLevel(const std::string& id) const;
    bool TryGetLevel(const std::string& id, LevelPtr& level) const;
    // Fires OnRemoved for each level while the list still holds all of them, then empties it.
    void Clear();
    void SetAllProgress(Progress progress);

private:
    std::string _expirationDateString = "every other week";
};
