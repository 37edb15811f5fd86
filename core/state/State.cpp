/*
 * Checks both pointers first, then asks the stage set about the level.
 */
#include "core/state/State.h"

#include "core/puzzle/StageSet.h"

bool State::ActiveLevelInActiveStageSet() const {
    const auto& level = activeLevel.level();
    const auto& set = activeLevel.stageSet();
    return level && set && set->ContainsLevel(level.get());
}
