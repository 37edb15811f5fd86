// Fills the progress records from the puzzle model: one record per stage and level of
// the campaign volumes, or per custom and playtest level.
#pragma once

#include "core/save/CustomLevelProgress.h"
#include "core/save/ProgressData.h"

namespace Tessorin {
class Level;
class StageSet;
}  // namespace Tessorin
class CustomLevelModel;
class PlaytestLevelsModel;

class ProgressRecordBuilder {
public:
    static LevelProgress FromLevel(const Tessorin::Level& level);
    // The version is the application's version text; a missing second set gives an empty list.
    static ProgressData FromStageSets(const Tessorin::StageSet* main, const Tessorin::StageSet* volumeTwo);
    // Custom levels in list order, then playtest levels in list order.
    static CustomLevelProgress FromLevels(const CustomLevelModel& custom, const PlaytestLevelsModel& playtest);
};
