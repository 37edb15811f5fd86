/*
 * Combines the stages of a set into totals, searches across them and changes their progress in
 * bulk. Each total is recomputed only when its own dirty flag is set and is otherwise served from
 * its cached member. The bulk methods write to levels and stages without setting those flags, so
 * MarkCalculatedDataDirty has to be called after them before the totals are read again. The
 * searches and GetUnsolvedLevels bypass the cache and read the stages directly.
 */
#include "core/puzzle/StageSet.h"

namespace Tessorin {

std::string StageSet::GetFormattedStageSetName(const Localiser& localise) const {
    return localisationTag.empty() || !localise ? name : localise(localisationTag);
}

int StageSet::NumberOfLevels() {
    if (_numberOfLevelsDirty) {
        int n = 0;
        for (const auto& s : stages) n += s->levels.Count();
        _numberOfLevels = n;
        _numberOfLevelsDirty = false;
    }
    return _numberOfLevels;
}

// Completed levels inside a Locked stage are left out here, although NumberOfLevels counts the
// levels of every stage.
int StageSet::CompletedLevels() {
    if (_completedLevelsDirty) {
        int n = 0;
        for (const auto& s : stages)
            if (s->progress() != Progress::Locked) n += s->GetCompletedLevels();
        _completedLevels = n;
        _completedLevelsDirty = false;
    }
    return _completedLevels;
}

// Length of the completed run from the start, in play order. A Locked stage is skipped without
// ending the run: two completed levels, then a Locked stage, then a completed and an unlocked
// level give 3.
int StageSet::CompletedConsecutiveLevels() {
    if (_completedConsecutiveLevelsDirty) {
        int n = 0;
        bool broken = false;
        for (const auto& s : stages) {
            if (s->progress() == Progress::Locked) continue;
            for (const auto& l : s->levels) {
                if (l->progress() != Progress::Completed) {
                    broken = true;
                    break;
                }
                ++n;
            }
            // The break above leaves only the loop over this stage's levels; the flag carries the
            // stop to the loop over stages.
            if (broken) break;
        }
        _completedConsecutiveLevels = n;
        _completedConsecutiveLevelsDirty = false;
    }
    return _completedConsecutiveLevels;
}

float StageSet::CompletionTimeSeconds() {
    if (_completionTimeDirty) {
        // Only completed levels are summed, because others may hold a completionTime of -1, which
        // would lower the total.
        float t = 0;
        for (const auto& s : stages) {
            if (s->progress() == Progress::Locked) continue;
            for (const auto& l : s->levels)
                if (l->progress() == Progress::Completed) t += l->completionTime;
        }
        _completionTime = t;
        _completionTimeDirty = false;
    }
    return _completionTime;
}

void StageSet::MarkCalculatedDataDirty() {
    _completedLevelsDirty = _numberOfLevelsDirty = _completedConsecutiveLevelsDirty = _completionTimeDirty = true;
}

// Compares two cached totals, so both must be up to date. A Locked stage that has levels keeps the
// result false.
bool StageSet::CompletedFullStageSet() { return NumberOfLevels() == CompletedLevels(); }

bool StageSet::ContainsLevel(const Level* level) const {
    for (const auto& s : stages)
        if (s->ContainsLevel(level)) return true;
    return false;
}

bool StageSet::TryGetLevel(const std::string& id, std::shared_ptr<Level>& level) const {
    for (const auto& s : stages)
        if (s->TryGetLevel(id, level)) return true;
    // Matters for a set without stages, where no stage's own search has cleared level.
    level = nullptr;
    return false;
}

bool StageSet::TryGetLevel(int index, std::shared_ptr<Level>& level) const {
    if (index >= 0) {
        for (const auto& s : stages) {
            if (index < s->levels.Count()) return s->TryGetLevel(index, level);
            // Turns the position into one relative to the next stage: with stages of 5 and 4
            // levels, index 6 becomes 1 and picks the second stage's second level.
            index -= s->levels.Count();
        }
    }
    level = nullptr;
    return false;
}

std::shared_ptr<Stage> StageSet::GetStageWithLevel(const Level* level) const {
    for (const auto& s : stages)
        if (s->ContainsLevel(level)) return s;
    return nullptr;
}

std::vector<std::shared_ptr<Level>> StageSet::GetUnsolvedLevels() const {
    std::vector<std::shared_ptr<Level>> out;
    for (const auto& s : stages)
        for (const auto& l : s->levels)
            if (l->progress() != Progress::Completed) out.push_back(l);
    return out;
}

// Does not test for completion; that decision lies with the caller.
void StageSet::FireCompletedAllLevels() {
    if (!OnCompletedAllLevels.empty()) OnCompletedAllLevels.fire();
}

void StageSet::SetAllProgress(Progress progress) {
    for (const auto& s : stages.GetValues()) {
        for (const auto& l : s->levels.GetValues()) {
            l->setProgress(progress);
            // Setting Completed keeps the recorded times, while any other progress resets them to
            // -1.
            if (progress != Progress::Completed) {
                l->timeSpent = -1;
                l->completionTime = -1;
            }
        }
        s->setProgress(progress);
        if (progress != Progress::Completed) s->unlockedDuringGameplay = false;
    }
}

void StageSet::UnlockFirst() {
    auto first = stages.Get(0);
    if (!first) return;
    // Only Locked is raised, so a stage that is already Completed is not set back.
    if (first->progress() == Progress::Locked) first->setProgress(Progress::Unlocked);
    auto level = first->levels.Get(0);
    if (level && level->progress() == Progress::Locked) level->setProgress(Progress::Unlocked);
}

void StageSet::UnlockFirstStageFull() {
    auto first = stages.Get(0);
    if (!first) return;
    if (first->progress() == Progress::Locked) first->setProgress(Progress::Unlocked);
    for (const auto& l : first->levels.GetValues())
        if (l->progress() == Progress::Locked) l->setProgress(Progress::Unlocked);
}

void StageSet::UnlockAll() {
    for (const auto& s : stages.GetValues()) {
        for (const auto& l : s->levels.GetValues()) {
            // Completed levels keep their progress and times. Any other level has its times reset,
            // even if it was already unlocked.
            if (l->progress() == Progress::Completed) continue;
            l->setProgress(Progress::Unlocked);
            l->timeSpent = -1;
            l->completionTime = -1;
        }
        if (s->progress() != Progress::Completed) {
            s->setProgress(Progress::Unlocked);
            s->unlockedDuringGameplay = false;
        }
    }
}

}  // namespace Tessorin
