// What the previous run left for restoring its puzzle: the id of the puzzle opened last,
// the level found for it, where it was found, and whether its anchor was found again.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/models/LoadingState.h"

namespace Tessorin {
class Level;
}

class SessionModel {
public:
    enum class LevelSource { vol1 = 0, vol2 = 1, custom = 2 };

    LoadingState loadingState = LoadingState::loading;
    bool previousLocationFound = false;
    std::optional<std::string> puzzleId;  // missing until read from the preference store
    std::shared_ptr<Tessorin::Level> puzzleToRestore;
    int stageIndex = 0;
    LevelSource puzzleSource = LevelSource::vol1;
};
