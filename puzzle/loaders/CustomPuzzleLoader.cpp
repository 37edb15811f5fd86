#include "puzzle/loaders/CustomPuzzleLoader.h"

#include "core/commands/ControllerAction.h"
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"
#include "puzzle/files/CustomPuzzleFiles.h"
#include "core/puzzle/Level.h"

CustomPuzzleLoader::CustomPuzzleLoader(State& state) : _state(state) {
    PopulateCustomPuzzles();
    Dispatcher::Register(this, &CustomPuzzleLoader::RegisterActions);
}

CustomPuzzleLoader::~CustomPuzzleLoader() { Dispatcher::Unregister(this, &CustomPuzzleLoader::RegisterActions); }

void CustomPuzzleLoader::PopulateCustomPuzzles() {
    _state.customLevels.IsLoadingLevels = true;
    for (const std::string& text : GetFromFileSystem()) {
        engine::Json json = engine::Json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            engine::log::error("[CustomPuzzleLoader] Failed to parse .cube file");
            continue;
        }
        std::shared_ptr<Tessorin::Level> level;
        if (!_parser.LevelFromJson(json, level) || !level) {
            engine::log::error("[CustomPuzzleLoader] Failed to parse custom puzzle: \n" + text);
            continue;
        }
        if (level->version < MinVersion) continue;
        level->setProgress(Progress::Unlocked);
        level->category = Tessorin::Category::custom;
        _levels.push_back(std::move(level));
    }
    _state.customLevels.AddLevels(_levels);
    _state.customLevels.IsLoadingLevels = false;
}

void CustomPuzzleLoader::RegisterActions(const ControllerAction& action) {
    if (action.type != ControllerActionType::RELOAD_CUSTOM_PUZZLES) return;
    _levels.clear();
    _fileNames.clear();
    _state.customLevels.Clear();
    PopulateCustomPuzzles();
}

std::vector<std::string> CustomPuzzleLoader::GetFromFileSystem() {
    engine::log::info("[CustomPuzzleLoader] Getting custom puzzles from " + CustomPuzzleFiles::Folder().string());
    std::vector<std::string> texts;
    for (const std::filesystem::path& file : CustomPuzzleFiles::List()) {
        std::optional<std::string> text = engine::readWholeFile(file);
        if (!text) {
            engine::log::error("[CustomPuzzleLoader] Could not read " + file.filename().string() + ", skipped");
            continue;
        }
        texts.push_back(std::move(*text));
    }
    return texts;
}

std::vector<std::string> CustomPuzzleLoader::GetFromResources() {
    std::vector<std::string> texts;
    for (const engine::Resources::Entry& entry : engine::Resources::list("Puzzles")) {
        std::optional<std::string> text = engine::readWholeFile(entry.file);
        if (!text) {
            engine::log::error("[CustomPuzzleLoader] Could not read packaged puzzle " + entry.name + ", skipped");
            continue;
        }
        if (!entry.name.empty() && !text->empty()) _fileNames.emplace(*text, entry.name);
        texts.push_back(std::move(*text));
    }
    return texts;
}
