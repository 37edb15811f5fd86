/*
 * Builds one JSON tree from a stage set and writes it as a single text. Each builder handles one
 * depth and calls the next one down, from set to stage to level to names, and only SaveAudioJson
 * touches the disk. Nested pointers are followed unchecked, so the set must hold no null stage,
 * level or piece.
 */
#include "audio/Saving.h"

#include "core/puzzle/Level.h"
#include "core/puzzle/Stage.h"
#include "core/puzzle/StageSet.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"



bool Saving::SaveAudioJson(const Tessorin::StageSet& stageSet, const std::string& name,
                           const std::filesystem::path& projectFolder) {
    // Joined as text because _pathToAudio starts with a slash: the path operator / would take it
    // as rooted and drop projectFolder.
    const std::filesystem::path folder = projectFolder.string() + std::string(_pathToAudio);
    std::error_code ec;
    // With ec a failed creation does not throw; the result rests on the write below.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (name + ".json");
    engine::log::info("[Saving] Saving chords json to: " + file.string());
    std::string error;
    if (!engine::writeFileAtomically(file, StagesToChordJson(stageSet).dump(), &error)) {
        engine::log::error("[Saving] Could not write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

engine::Json Saving::StagesToChordJson(const Tessorin::StageSet& stageSet) {
    engine::Json stages = engine::Json::array();
    int i = 0;
    for (const auto& stage : stageSet.stages)
        stages.push_back({{"stage", std::to_string(++i)}, {"levels", StageToChordJson(*stage)}});
    return {{"stages", stages}};
}

engine::Json Saving::StageToChordJson(const Tessorin::Stage& stage) {
    engine::Json levels = engine::Json::array();
    int j = 0;
    for (const auto& level : stage.levels)
        levels.push_back({{"level", std::to_string(++j)},
                          {"chord", LevelToChordJson(*level)},
                          {"menuNotes", LevelToMenuNotesJson(*level)}});
    return levels;
}

engine::Json Saving::LevelToChordJson(const Tessorin::Level& level) {
    // Made an array up front, so a level without pieces gives [] and not null.
    engine::Json chord = engine::Json::array();
    for (const auto& piece : level.pieces) chord.push_back(piece->note.note);
    return chord;
}

engine::Json Saving::LevelToMenuNotesJson(const Tessorin::Level& level) {
    engine::Json notes = engine::Json::array();
    for (const std::string& name : level.GetMenuNotes()) notes.push_back(name);
    return notes;
}
