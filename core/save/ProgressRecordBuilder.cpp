/*
 * Copies live puzzle and level models into plain progress records ready to be saved. FromLevel is
 * the shared step: the campaign path reaches it through Stages, the custom and playtest path
 * directly, so a level is recorded alike in both.
 */
#include "core/save/ProgressRecordBuilder.h"

#include "core/models/CustomLevelModel.h"
#include "core/models/PlaytestLevelsModel.h"
#include "engine/io/Device.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"

namespace {
// A null set gives an empty list, so callers need no check of their own. Stage and level order
// follow the set.
std::vector<StageProgress> Stages(const Tessorin::StageSet* set) {
    std::vector<StageProgress> stages;
    if (!set) return stages;
    for (const auto& stage : set->stages) {
        StageProgress record{stage->id, std::string(ProgressName(stage->progress())), {}};
        for (const auto& level : stage->levels) record.levels.push_back(ProgressRecordBuilder::FromLevel(*level));
        stages.push_back(std::move(record));
    }
    return stages;
}
}  // namespace

LevelProgress ProgressRecordBuilder::FromLevel(const Tessorin::Level& level) {
    return {level.id, level.levelName, std::string(ProgressName(level.progress())), level.timeSpent,
            level.completionTime};
}

ProgressData ProgressRecordBuilder::FromStageSets(const Tessorin::StageSet* main, const Tessorin::StageSet* volumeTwo) {
    ProgressData data;
    data.stages = Stages(main);
    // This assignment leaves the optional engaged even for a null set, so such data encodes as an
    // empty list, not as null.
    data.volumeTwo = Stages(volumeTwo);
    data.version = engine::Device::appVersion();
    return data;
}

CustomLevelProgress ProgressRecordBuilder::FromLevels(const CustomLevelModel& custom, const PlaytestLevelsModel& playtest) {
    CustomLevelProgress data;
    for (const auto& level : custom.levels) data.levels.push_back(FromLevel(*level));
    for (const auto& level : playtest.levels) data.levels.push_back(FromLevel(*level));
    return data;
}
