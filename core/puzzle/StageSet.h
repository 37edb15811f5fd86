// A campaign volume: stages in play order, with cached progress counts. The four counts
// are computed once after each MarkCalculatedDataDirty() and kept until the next; a new
// set reports 0 for each until it is first marked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/Collection.h"
#include "engine/core/Event.h"
#include "core/puzzle/Stage.h"

namespace Tessorin {

class StageSet {
public:
    engine::Event<> OnCompletedAllLevels;
    std::string name;
    std::string localisationTag;
    Collection<Stage> stages;
    std::string chordsFileLocation;
    bool showDifficulty = false;
    // Resource path of the set's song ("PuzzleAudio/<name>"); empty when it has none.
    std::string puzzleSong;
    std::vector<float> puzzleSongTimeStamps;

    std::string GetFormattedStageSetName(const Localiser& localise) const;
    int NumberOfLevels();
    int CompletedLevels();
    int CompletedConsecutiveLevels();
    float CompletionTimeSeconds();
    void MarkCalculatedDataDirty();
    bool CompletedFullStageSet();
    bool ContainsLevel(const Level* level) const;
    bool TryGetLevel(const std::string& id, std::shared_ptr<Level>& level) const;
    // A running position over all stages.
    bool TryGetLevel(int index, std::shared_ptr<Level>& level) const;
    std::shared_ptr<Stage> GetStageWithLevel(const Level* level) const;
    std::vector<std::shared_ptr<Level>> GetUnsolvedLevels() const;
    void FireCompletedAllLevels();
    void SetAllProgress(Progress progress);
    // The first stage and its first level become Unlocked when Locked. No-op without them.
    void UnlockFirst();
    void UnlockFirstStageFull();
    void UnlockAll();

private:
    int _completedLevels = 0;
    int _numberOfLevels = 0;
    int _completedConsecutiveLevels = 0;
    float _completionTime = 0;
    bool _completedLevelsDirty = false;
    bool _numberOfLevelsDirty = false;
    bool _completedConsecutiveLevelsDirty = false;
    bool _completionTimeDirty = false;
};

}  // namespace Tessorin
