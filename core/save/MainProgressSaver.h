// Keeps the campaign volumes' progress in the current slot's main progress file: loads
// it into the stage sets at start-up and on slot switches, writes it after every solved
// puzzle (not on a low battery), and moves files of the old folder layout once. The state
// it serves and its event are the current world's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Progress.h"
#include "core/save/ProgressData.h"
#include "engine/core/Event.h"

class State;
namespace Tessorin {
class Level;
class StageSet;
}  // namespace Tessorin

class MainProgressSaver {
public:
    // After every load that found a main file, also when applying it failed.
    static engine::Event<>& OnProgressLoaded();

    static void Setup(State& state);
    // Start-up going away: drops the state when it is the one held.
    static void Forget(const State& state);
    static void MigrateOldSaveIfExists();
    // False when nothing was written: on a low battery (the progress stays in memory, marked
    // unsaved, and the next save that passes the guard writes it) or a failed write.
    static bool SaveProgress();
    static bool HasUnsavedProgress();
    // False only when a main file exists but could not be applied; such a file is copied
    // aside (".corrupt") before anything writes over it.
    static bool LoadMainProgressIfExists();
    static void ClearProgress();
    static bool HasMainProgress();
    static bool HasMainProgressOld();
    static std::optional<ProgressData> LoadMainProgress();

    // The per-level file (named after the slot, the level's date and id, no folder).
    static std::string GetLevelSaveFilePath(const Tessorin::Level& level);
    static void SaveLevelProgress(const Tessorin::Level& level);
    static bool HasLevelProgress(const Tessorin::Level& level);
    static Progress LoadLevelProgress(const Tessorin::Level& level);
    static void ClearLevelProgress(const Tessorin::Level& level);

    static std::string GetPath();
    static bool LoadAndSetProgress();
    // Stage records by position, level records by id anywhere in the set; throws on a
    // progress text that names no member (what came before stays applied).
    static void ApplyProgressToSet(const std::vector<StageProgress>& stageProgressList, Tessorin::StageSet& set);
    static void UnlockNewLevelsInUnlockedStages(Tessorin::StageSet& set);
    static std::string GetLevelSaveFileName(const Tessorin::Level& level);

private:
    static void MarkSetsDirty();
    struct Held;
    static Held& held();
};
