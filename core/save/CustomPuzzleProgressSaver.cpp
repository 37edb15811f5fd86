#include "core/save/CustomPuzzleProgressSaver.h"

#include <stdexcept>

#include "core/save/BatteryGuard.h"
#include "core/save/BinarySaver.h"
#include "core/save/PathCreator.h"
#include "core/save/ProgressRecordBuilder.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "core/puzzle/Level.h"

State* CustomPuzzleProgressSaver::_state = nullptr;
std::optional<CustomLevelProgress> CustomPuzzleProgressSaver::_progress;

std::string CustomPuzzleProgressSaver::GetPath() { return PathCreator::Get()->GetCustomFilepath(); }

bool CustomPuzzleProgressSaver::HasProgress() { return BinarySaver::SaveExists(GetPath()); }

bool CustomPuzzleProgressSaver::HasProgress(const std::string& levelId) {
    LevelProgress ignored;
    return _progress && _progress->TryGetProgress(levelId, ignored);
}

bool CustomPuzzleProgressSaver::TryLoadProgress(const std::string& levelId, LevelProgress& progress) {
    if (!_progress) {
        progress = LevelProgress{};
        return false;
    }
    return _progress->TryGetProgress(levelId, progress);
}

std::optional<CustomLevelProgress> CustomPuzzleProgressSaver::LoadAllProgress() {
    return BinarySaver::Load<CustomLevelProgress>(GetPath());
}

bool CustomPuzzleProgressSaver::LoadAndSetProgress() {
    if (!_state) return true;
    if (!HasProgress()) {
        SaveProgress();
        return true;
    }
    _progress = BinarySaver::Load<CustomLevelProgress>(GetPath());
    if (!_progress) return false;
    for (const LevelProgress& record : _progress->levels) {
        auto progress = ProgressFromName(record.progress);
        if (!progress) {
            // The next save writes the progress in memory over it; keep what the file held.
            BinarySaver::KeepAside(GetPath());
            return false;
        }
        if (auto level = _state->customLevels.Get(record.id, record.name.value_or(""))) level->setProgress(*progress);
        std::shared_ptr<Tessorin::Level> playtest;
        if (_state->playtestLevels.TryGetLevel(record.id, playtest)) playtest->setProgress(*progress);
    }
    SaveProgress();
    return true;
}

void CustomPuzzleProgressSaver::SaveProgress() {
    if (BatteryGuard::TooLowToSave()) {
        engine::log::info("[CustomPuzzleProgressSaver] Not saving progress because battery level is low");
        return;
    }
    BinarySaver::Save(ProgressRecordBuilder::FromLevels(_state->customLevels, _state->playtestLevels), GetPath());
}
