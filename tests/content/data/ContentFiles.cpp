#include "tests/content/data/ContentFiles.h"

#include "engine/io/Resources.h"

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
    for (const auto& entry : engine::Resources::list("Puzzles", true))
        names.push_back(entry.path.substr(std::string("Puzzles/").size()));
    return names;
}

engine::Json readJson(const std::string& resource) {
    auto text = engine::Resources::loadText(resource);
    if (!text) return nullptr;
    engine::Json json = engine::Json::parse(*text, nullptr, false);
    return json.is_discarded() ? engine::Json(nullptr) : json;
}

const std::vector<std::string>& builtinPuzzleNames() {
    static const std::vector<std::string> names{
        "intro_EN", "intro_fill_EN", "intro_full_EN", "intro_JA", "intro_fill_JA", "intro_full_JA",
        "intro_KO", "intro_fill_KO", "intro_full_KO", "intro_ZH", "intro_fill_ZH", "intro_full_ZH", "credits2"};
    return names;
}

}  // namespace content
