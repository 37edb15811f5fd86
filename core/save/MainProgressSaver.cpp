/*
 * Carries campaign progress between the stage sets and the main save file, with a separate file
 * per level for single results. Setup must come first, since loading and clearing dereference the
 * held state, and MigrateOldSaveIfExists belongs before the load, which looks only at the new
 * path. LoadMainProgressIfExists opens the first stages, lays the file's records over them,
 * unlocks further levels from the result and fires the event. SaveProgress goes the other way and
 * builds a record from the sets.
 */
#include "core/save/MainProgressSaver.h"

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "core/save/BatteryGuard.h"
#include "core/save/BinarySaver.h"
#include "core/save/PathCreator.h"
#include "core/save/ProgressRecordBuilder.h"
#include "core/state/GameState.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"

namespace fs = std::filesystem;

struct MainProgressSaver::Held {
    State* state = nullptr;
    bool unsaved = false;  // a save was skipped and nothing written since
    engine::Event<> progressLoaded;
};

MainProgressSaver::Held& MainProgressSaver::held() { return engine::service<Held>(); }

engine::Event<>& MainProgressSaver::OnProgressLoaded() { return held().progressLoaded; }

void MainProgressSaver::Setup(State& state) { held().state = &state; }

void MainProgressSaver::Forget(const State& state) {
    if (held().state == &state) held().state = nullptr;
}

namespace {
// Pads each part with zeros, so 5 March 2024 gives "20240305".
std::string Yyyymmdd(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

// Throws rather than falling back to a default, so that LoadAndSetProgress can treat one bad name
// as a corrupt file and keep a copy.
Progress Parse(const std::string& text) {
    auto progress = ProgressFromName(text);
    if (!progress) throw std::invalid_argument("no Progress member is named \"" + text + "\"");
    return *progress;
}
}  // namespace

std::string MainProgressSaver::GetPath() { return PathCreator::Get()->GetMainFilepath(); }

void MainProgressSaver::MarkSetsDirty() {
    if (held().state->mainStageSet) held().state->mainStageSet->MarkCalculatedDataDirty();
    if (held().state->volumeTwo) held().state->volumeTwo->MarkCalculatedDataDirty();
}

bool MainProgressSaver::HasUnsavedProgress() { return held().unsaved; }

bool MainProgressSaver::SaveProgress() {
    Held& h = held();
    if (!h.state) return false;  // before start-up set it up, or after it went
    if (BatteryGuard::TooLowToSave()) {
        engine::log::info("[MainProgressSaver] Not saving progress because battery level is low; it is kept in memory "
                          "until the next save");
        h.unsaved = true;
        return false;
    }
    const bool written = BinarySaver::Save(ProgressRecordBuilder::FromStageSets(h.state->mainStageSet.get(), h.state->volumeTwo.get()), GetPath());
    if (written && h.unsaved) engine::log::info("[MainProgressSaver] Wrote the progress kept in memory");
    h.unsaved = !written;
    MarkSetsDirty();
    return written;
}

void MainProgressSaver::MigrateOldSaveIfExists() {
    if (!GameState::HasOculusCloudSupport() || !HasMainProgressOld()) return;
    PathCreator& paths = *PathCreator::Get();
    std::string oldPath = paths.GetMainFilePathOld(0);
    std::string newPath = GetPath();
    engine::log::info("[MainProgressSaver] Moving save file from " + oldPath + ", to " + newPath);
    // A file already at the new path wins and the old one stays where it is; the rename could
    // otherwise replace newer progress.
    if (BinarySaver::SaveExists(newPath)) return;
    std::error_code ec;
    // A rename does not create folders, so the target folder has to exist first. The rename then
    // sets ec anew, so trouble making the folder shows up only as a failed move.
    fs::create_directories(paths.GetSavePath(""), ec);
    fs::rename(oldPath, newPath, ec);
    if (ec) engine::log::error("[MainProgressSaver] Could not move " + oldPath + ": " + ec.message());
}

bool MainProgressSaver::LoadMainProgressIfExists() {
    // The first stages are opened even when there is no save file; records read below are applied
    // on top.
    if (held().state->mainStageSet) held().state->mainStageSet->UnlockFirst();
    if (held().state->volumeTwo) held().state->volumeTwo->UnlockFirstStageFull();
    if (held().state->dlcOne.IsLoaded() && held().state->dlcOne.set()) held().state->dlcOne.set()->UnlockFirstStageFull();
    if (!HasMainProgress()) {
        engine::log::info("[MainProgressSaver] (LoadMainProgressIfExists) Could not find main progress");
        return true;
    }
    engine::log::info("[MainProgressSaver] loading " + GetPath());
    // A failed load does not stop here: the unlocking and the event still run on whatever was
    // applied, and only the return value tells.
    bool result = LoadAndSetProgress();
    // The counts the unlocking reads must be those of the progress just applied.
    MarkSetsDirty();
    if (held().state->mainStageSet) UnlockNewLevelsInUnlockedStages(*held().state->mainStageSet);
    if (held().state->volumeTwo) UnlockNewLevelsInUnlockedStages(*held().state->volumeTwo);
    // The unlocking may have changed levels again, and listeners of the event must not see counts
    // from before it.
    MarkSetsDirty();
    OnProgressLoaded().fire();
    return result;
}

bool MainProgressSaver::LoadAndSetProgress() {
    std::optional<ProgressData> data = BinarySaver::Load<ProgressData>(GetPath());
    if (!data) {
        engine::log::info("[MainProgressSaver] (LoadAndSetProgress)  Main progress not found");
        return false;
    }
    engine::log::info("[MainProgressSaver] (LoadAndSetProgress) Attempting to parse main progress");
    try {
        if (held().state->mainStageSet) ApplyProgressToSet(data->stages, *held().state->mainStageSet);
        // Applied only when both the file and the state have a second volume; a file without one
        // leaves that set as it stands.
        if (data->volumeTwo && held().state->volumeTwo) ApplyProgressToSet(*data->volumeTwo, *held().state->volumeTwo);
    } catch (const std::exception&) {
        engine::log::error("[MainProgressSaver] (LoadAndSetProgress) Error parsing main progress - file likely corrupted");
        // The start-up writes the progress in memory back at once; keep what the file held.
        BinarySaver::KeepAside(GetPath());
        return false;
    }
    return true;
}

void MainProgressSaver::ApplyProgressToSet(const std::vector<StageProgress>& stageProgressList, Tessorin::StageSet& set) {
    for (std::size_t i = 0; i < stageProgressList.size(); ++i) {
        const StageProgress& record = stageProgressList[i];
        // The list index is the stage's position; a record with no stage there is skipped together
        // with its level records.
        auto stage = set.stages.Get(static_cast<int>(i));
        if (!stage) continue;
        stage->setProgress(Parse(record.progress));
        for (const LevelProgress& levelRecord : record.levels) {
            std::shared_ptr<Tessorin::Level> level;
            if (!set.TryGetLevel(levelRecord.id, level)) continue;
            // The name is parsed before anything is assigned, so a bad one leaves this level's
            // progress and both times untouched.
            level->setProgress(Parse(levelRecord.progress));
            level->timeSpent = levelRecord.timeSpent;
            level->completionTime = levelRecord.completionTime;
        }
    }
}

void MainProgressSaver::UnlockNewLevelsInUnlockedStages(Tessorin::StageSet& set) {
    for (const auto& stage : set.stages.GetValues()) {
        if (stage->progress() == Progress::Locked) continue;
        // The count is asked of the whole set, not of this stage, so while it is below 1 nothing
        // is unlocked. From 1 on, each stage that is not locked gets its locked levels unlocked,
        // and its other levels keep their progress.
        if (set.CompletedConsecutiveLevels() < 1) continue;
        for (const auto& level : stage->levels.GetValues())
            if (level->progress() == Progress::Locked) level->setProgress(Progress::Unlocked);
    }
}

// Removes the file only: the sets keep their progress in memory, and the next SaveProgress that
// writes puts it on disk again.
void MainProgressSaver::ClearProgress() {
    BinarySaver::DeleteSaveFile(GetPath());
    MarkSetsDirty();
}

bool MainProgressSaver::HasMainProgress() { return BinarySaver::SaveExists(GetPath()); }

bool MainProgressSaver::HasMainProgressOld() { return BinarySaver::SaveExists(PathCreator::Get()->GetMainFilePathOld(0)); }

std::optional<ProgressData> MainProgressSaver::LoadMainProgress() { return BinarySaver::Load<ProgressData>(GetPath()); }

// Slot 1, body "b", a creation day of 5 March 2024 and id "x7" give "1_b_20240305_x7". The name is
// the only link between a level and its file, so a change to any of these parts loses sight of the
// old file.
std::string MainProgressSaver::GetLevelSaveFileName(const Tessorin::Level& level) {
    std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(level.created)};
    return std::to_string(PathCreator::Get()->CurrentSlot()) + "_" + PathCreator::Get()->GetFileBody() + "_" +
           Yyyymmdd(date) + "_" + level.id;
}

// Under the persistent data folder: a name alone would be read, written and deleted in
// whatever folder the game was started from.
std::string MainProgressSaver::GetLevelSaveFilePath(const Tessorin::Level& level) {
    return (fs::path(PathCreator::PersistentDataPath()) / GetLevelSaveFileName(level)).string();
}

void MainProgressSaver::SaveLevelProgress(const Tessorin::Level& level) {
    BinarySaver::Save(level.progress(), GetLevelSaveFilePath(level));
}

bool MainProgressSaver::HasLevelProgress(const Tessorin::Level& level) {
    return BinarySaver::SaveExists(GetLevelSaveFilePath(level));
}

Progress MainProgressSaver::LoadLevelProgress(const Tessorin::Level& level) {
    std::string name = GetLevelSaveFilePath(level);
    // No file counts as Unlocked, while a file that is there but cannot be read counts as Locked.
    if (!BinarySaver::SaveExists(name)) return Progress::Unlocked;
    engine::log::info("Loading level progress at: " + name);
    return BinarySaver::Load<Progress>(name).value_or(Progress::Locked);
}

void MainProgressSaver::ClearLevelProgress(const Tessorin::Level& level) {
    std::string name = GetLevelSaveFilePath(level);
    if (BinarySaver::SaveExists(name)) BinarySaver::DeleteSaveFile(name);
}
