/*
 * Carries puzzle progress between the state's custom and playtest levels and one save file. Setup
 * hands over the state; LoadAndSetProgress then reads the file, applies its records by id and
 * writes the result back, while SaveProgress builds a fresh record from the levels when the
 * battery allows. The record read stays in Held and answers the lookups by level id, so those
 * report what the last load found, not progress made since.
 */
#include "core/save/CustomPuzzleProgressSaver.h"

#include <stdexcept>

#include "core/save/BatteryGuard.h"
#include "core/save/BinarySaver.h"
#include "core/save/PathCreator.h"
#include "core/save/ProgressRecordBuilder.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "core/puzzle/Level.h"

struct CustomPuzzleProgressSaver::Held {
    State* state = nullptr;
    bool unsaved = false;  // a save was skipped and nothing written since
    std::optional<CustomLevelProgress> progress;
};

CustomPuzzleProgressSaver::Held& CustomPuzzleProgressSaver::held() { return engine::service<Held>(); }

void CustomPuzzleProgressSaver::Setup(State& state) { held().state = &state; }

void CustomPuzzleProgressSaver::Forget(const State& state) {
    Held& h = held();
    // A newer start-up may already have called Setup with its own state; that state and its record
    // must survive the old one going away.
    if (h.state != &state) return;
    h.state = nullptr;
    h.progress.reset();
}

const std::optional<CustomLevelProgress>& CustomPuzzleProgressSaver::progress() { return held().progress; }

std::string CustomPuzzleProgressSaver::GetPath() { return PathCreator::Get()->GetCustomFilepath(); }

bool CustomPuzzleProgressSaver::HasProgress() { return BinarySaver::SaveExists(GetPath()); }

// Asks the record in memory, where the overload without an id asks the disk; false until a load
// has read a file.
bool CustomPuzzleProgressSaver::HasProgress(const std::string& levelId) {
    LevelProgress ignored;
    return held().progress && held().progress->TryGetProgress(levelId, ignored);
}

bool CustomPuzzleProgressSaver::TryLoadProgress(const std::string& levelId, LevelProgress& progress) {
    if (!held().progress) {
        progress = LevelProgress{};
        return false;
    }
    return held().progress->TryGetProgress(levelId, progress);
}

std::optional<CustomLevelProgress> CustomPuzzleProgressSaver::LoadAllProgress() {
    return BinarySaver::Load<CustomLevelProgress>(GetPath());
}

bool CustomPuzzleProgressSaver::LoadAndSetProgress() {
    if (!held().state) return true;
    if (!HasProgress()) {
        SaveProgress();
        return true;
    }
    held().progress = BinarySaver::Load<CustomLevelProgress>(GetPath());
    if (!held().progress) return false;
    for (const LevelProgress& record : held().progress->levels) {
        auto progress = ProgressFromName(record.progress);
        // An unknown name ends the load midway: records before this one stay applied, and the
        // record read stays held.
        if (!progress) {
            // The next save writes the progress in memory over it; keep what the file held.
            BinarySaver::KeepAside(GetPath());
            return false;
        }
        // One id may sit in both lists, and both are then updated; a record matching neither is
        // passed over.
        if (auto level = held().state->customLevels.Get(record.id, record.name.value_or(""))) level->setProgress(*progress);
        std::shared_ptr<Tessorin::Level> playtest;
        if (held().state->playtestLevels.TryGetLevel(record.id, playtest)) playtest->setProgress(*progress);
    }
    SaveProgress();
    return true;
}

bool CustomPuzzleProgressSaver::HasUnsavedProgress() { return held().unsaved; }

bool CustomPuzzleProgressSaver::SaveProgress() {
    Held& h = held();
    if (!h.state) return false;  // before start-up set it up, or after it went
    if (BatteryGuard::TooLowToSave()) {
        engine::log::info("[CustomPuzzleProgressSaver] Not saving progress because battery level is low; it is kept in memory "
                          "until the next save");
        h.unsaved = true;
        return false;
    }
    const bool written = BinarySaver::Save(ProgressRecordBuilder::FromLevels(h.state->customLevels, h.state->playtestLevels), GetPath());
    if (written && h.unsaved) engine::log::info("[CustomPuzzleProgressSaver] Wrote the progress kept in memory");
    // A failed write counts as unsaved too, so the flag clears only once a file is written.
    h.unsaved = !written;
    return written;
}
