/*
 * Each pass runs from ReadFiles through JSON and level parsing into _levels, which then goes to
 * the state's custom level model in one call. The constructor makes the first pass before it
 * registers for commands. A reload empties the loader's lists and the model, then makes the same
 * pass again.
 */
#include "puzzle/loaders/CustomPuzzleLoader.h"

#include "core/commands/ControllerAction.h"
#include "core/commands/Dispatcher.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"
#include "puzzle/Loading.h"
#include "puzzle/files/CustomPuzzleFiles.h"
#include "core/puzzle/Level.h"

CustomPuzzleLoader::CustomPuzzleLoader(State& state) : _state(state) {
    PopulateCustomPuzzles();
    Dispatcher::Register(this, &CustomPuzzleLoader::RegisterActions);
}

// Names the same object and method as the registration; otherwise the dispatcher would keep
// calling into a destroyed loader.
CustomPuzzleLoader::~CustomPuzzleLoader() { Dispatcher::Unregister(this, &CustomPuzzleLoader::RegisterActions); }

void CustomPuzzleLoader::PopulateCustomPuzzles() {
    _state.customLevels.IsLoadingLevels = true;
    std::map<std::string, std::string> fileOfId;
    for (const PuzzleFile& file : ReadFiles()) {
        engine::Json json = Loading::FromText(file.text, "custom puzzle " + file.name);
        // Null stands for text that did not parse, and a file holding just the JSON word null ends
        // here as well.
        if (json.is_null()) continue;
        std::shared_ptr<Tessorin::Level> level;
        if (!_parser.LevelFromJson(json, level) || !level) {
            engine::log::error("[CustomPuzzleLoader] Failed to parse custom puzzle " + file.name + ": \n" +
                               Loading::LogExcerpt(file.text));
            continue;
        }
        // Old levels drop out before the id check, so their ids do not count as taken.
        if (level->version < MinVersion) continue;
        // The first file keeps the id in the map: if a.json, b.json and c.json share one, both
        // warnings name a.json.
        if (auto [it, added] = fileOfId.emplace(level->id, file.name); !added)
            engine::log::warning("[CustomPuzzleLoader] " + file.name + " has the id " + level->id + " of " + it->second +
                                 "; both are loaded");
        level->setProgress(Progress::Unlocked);
        level->category = Tessorin::Category::custom;
        _levels.push_back(std::move(level));
    }
    _state.customLevels.AddLevels(_levels);
    _state.customLevels.IsLoadingLevels = false;
}

void CustomPuzzleLoader::RegisterActions(const ControllerAction& action) {
    if (action.type != ControllerActionType::RELOAD_CUSTOM_PUZZLES) return;
    // PopulateCustomPuzzles appends to _levels, so without this clearing a reload would add the
    // old levels a second time.
    _levels.clear();
    _fileNames.clear();
    _state.customLevels.Clear();
    PopulateCustomPuzzles();
}

std::vector<CustomPuzzleLoader::PuzzleFile> CustomPuzzleLoader::ReadFiles() {
    engine::log::info("[CustomPuzzleLoader] Getting custom puzzles from " + CustomPuzzleFiles::Folder().string());
    std::vector<PuzzleFile> files;
    for (const std::filesystem::path& file : CustomPuzzleFiles::List()) {
        std::optional<std::string> text = engine::readWholeFile(file);
        if (!text) {
            engine::log::error("[CustomPuzzleLoader] Could not read " + file.filename().string() + ", skipped");
            continue;
        }
        files.push_back({file.filename().string(), std::move(*text)});
    }
    return files;
}

std::vector<std::string> CustomPuzzleLoader::GetFromFileSystem() {
    std::vector<std::string> texts;
    for (PuzzleFile& file : ReadFiles()) texts.push_back(std::move(file.text));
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
        // The text is the key and is copied here, so this must come before the move below. Of two
        // identical texts the first keeps its name.
        if (!entry.name.empty() && !text->empty()) _fileNames.emplace(*text, entry.name);
        texts.push_back(std::move(*text));
    }
    return texts;
}
