// Shared look-ups for the content tests: the packaged stage sets, their puzzles by name
// and the raw documents, read through the engine's resource roots.
#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace content {

struct StageSetFile {
    std::string resource;  // e.g. "StageSets/MainStageSet"
    int stages;
    int levelsPerStage;
};

// The four packaged stage sets: main campaign, second volume, playtest set, puzzle pack.
const std::vector<StageSetFile>& stageSetFiles();
// Names of every packaged puzzle (under "Puzzles/", "wip/" ones with their folder).
std::vector<std::string> puzzleNames();
// The parsed text of a resource; null when it is missing or not JSON.
engine::Json readJson(const std::string& resource);
// The built-in puzzles the game loads by name: title, intro and credits.
const std::vector<std::string>& builtinPuzzleNames();

}  // namespace content
