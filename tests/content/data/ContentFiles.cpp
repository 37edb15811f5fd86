/*
 * Supplies the content tests with fixed tables of stage sets and built-in puzzle names, and with
 * puzzle names and documents read through the resource roots on each call. The tables are built on
 * first use and returned by reference, so callers share one copy.
 */
#include "tests/content/data/ContentFiles.h"

#include "engine/io/Resources.h"
#include "puzzle/loaders/StaticPuzzleNames.h"

namespace content {

const std::vector<StageSetFile>& stageSetFiles() {
    static const std::vector<StageSetFile> files{
        {"StageSets/MainStageSet", 10, 6},
        {"StageSets/VolumeTwo", 5, 6},
        {"StageSets/PlaytestPuzzles", 1, 6},
        {"StageSets/PuzzlePack", 2, 6},
    };
    return files;
}

std::vector<std::string> puzzleNames() {
    std::vector<std::string> names;
    // Every listed path must begin with "Puzzles/", since its eight characters are cut off
    // unchecked: "Puzzles/wip/x" becomes "wip/x".
    for (const auto& entry : engine::Resources::list("Puzzles", true))
        names.push_back(entry.path.substr(std::string("Puzzles/").size()));
    return names;
}

engine::Json readJson(const std::string& resource) {
    auto text = engine::Resources::loadText(resource);
    if (!text) return nullptr;
    // Parsing with exceptions off marks bad text as discarded. Turning that into null gives
    // callers one value to test for both failures.
    engine::Json json = engine::Json::parse(*text, nullptr, false);
    return json.is_discarded() ? engine::Json(nullptr) : json;
}

const std::vector<std::string>& builtinPuzzleNames() {
    using N = StaticPuzzleNames;
    static const std::vector<std::string> names{
        std::string(N::introStartEn), std::string(N::introFillEn), std::string(N::introFullEn),
        std::string(N::introStartJa), std::string(N::introFillJa), std::string(N::introFullJa),
        std::string(N::introStartKo), std::string(N::introFillKo), std::string(N::introFullKo),
        std::string(N::introStartZh), std::string(N::introFillZh), std::string(N::introFullZh),
        std::string(N::credits)};
    return names;
}

}  // namespace content
