// Keeps the progress of the custom and playtest puzzles in the current slot's custom
// progress file. Progress only; play times of these puzzles are not restored. The state
// it serves and the record it read are the current world's.
#pragma once

#include <optional>
#include <string>

#include "core/save/CustomLevelProgress.h"

class State;

class CustomPuzzleProgressSaver {
public:
    static void Setup(State& state);
    // Start-up going away: drops the state when it is the one held, and the record read
    // for it, so a later start-up never sees that run's progress.
    static void Forget(const State& state);
    static std::string GetPath();
    static bool HasProgress();
    static bool HasProgress(const std::string& levelId);
    static bool TryLoadProgress(const std::string& levelId, LevelProgress& progress);
    static std::optional<CustomLevelProgress> LoadAllProgress();
    // Applies the file to the custom and playtest levels and writes it back; a missing
    // file is written fresh. False when the file cannot be read or names an unknown
    // progress (nothing is written then; a file naming an unknown progress is copied
    // aside first, as an unreadable one is).
    static bool LoadAndSetProgress();
    // False when nothing was written: on a low battery (the progress stays in memory, marked
    // unsaved, and the next save that passes the guard writes it) or a failed write.
    static bool SaveProgress();
    static bool HasUnsavedProgress();

    // The record read by the last LoadAndSetProgress.
    static const std::optional<CustomLevelProgress>& progress();

private:
    struct Held;
    static Held& held();
};
