/*
 * Walks a stage-set document from its meta block through its stages to the puzzle names in each
 * stage, loads each named puzzle and hands it to the puzzle reader that fits its version. Bad
 * entries are logged and passed over, while stage and level indices keep counting them, so an
 * index is a position in the document and not in the resulting list. The two puzzle readers are
 * members reused for one puzzle after another and hold state while reading, so calls on one parser
 * must not overlap.
 */
#include "puzzle/StageSetParser.h"

#include <exception>

#include "core/base/Globals.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "puzzle/Loading.h"
#include "core/puzzle/JsonUtils.h"

using engine::Json;

namespace Tessorin {

namespace {

void skipped(const std::string& what) { engine::log::warning("[StageSetParser] Skipping " + what); }

// Optional text and boolean members of a stage-set document: a wrong type keeps the
// default with a warning.
void readText(const Json& obj, const char* key, std::string& out, const char* where) {
    const Json& v = JsonUtils::Member(obj, key);
    // A null value keeps the default silently; only a value of another type is worth a warning.
    if (v.is_null()) return;
    if (v.is_string())
        out = v.get<std::string>();
    else
        skipped(std::string(where) + " \"" + key + "\": not a text");
}

}  // namespace

// Each way out either returns true with a level or returns false with the pointer reset, so a
// level the caller passed in earlier does not survive a failed read.
bool StageSetParser::LevelFromJson(const Json& json, std::shared_ptr<Level>& level) {
    try {
        if (json.is_null()) {
            level = nullptr;
            engine::log::info("[StageSetParser] LevelFromJson Parse failed: empty json file");
            return false;
        }
        const Json& versionJson = JsonUtils::Member(JsonUtils::Member(json, "meta"), "puzzleFormatVersion");
        if (versionJson.is_null()) {
            level = nullptr;
            engine::log::info("[StageSetParser] LevelFromJson Parse failed: could not determine puzzle file version: \n" +
                              Loading::LogExcerpt(json.dump()));
            return false;
        }
        int v = 0;
        // The version must be a whole JSON number; one that does not fit 32 bits is refused here
        // instead of being cut down and matched to the wrong reader.
        if (!JsonUtils::ReadInt(versionJson, v)) {
            level = nullptr;
            engine::log::info("[StageSetParser] LevelFromJson Parse failed: puzzle file version " + versionJson.dump() +
                              " is not a 32-bit integer");
            return false;
        }
        // The highest minimum is tested first. Version 3 passes 3 >= 1 and gets the version-1
        // reader, 0 falls through to the base reader, and -1 matches neither and is refused below.
        // With the tests swapped, the base reader would also take version 1 and up.
        PuzzleParser* reader = v >= _puzzleParser_110.GetMinVersion() ? &_puzzleParser_110
                             : v >= _puzzleParser.GetMinVersion()     ? &_puzzleParser
                                                                      : nullptr;
        if (reader) {
            // A partly read level is no level.
            if (!reader->LevelFromJson(json, level)) level = nullptr;
            return level != nullptr;
        }
        level = nullptr;
        engine::log::info("[StageSetParser] LevelFromJson Parse failed: version number " + std::to_string(v) +
                          " too low. Minimum is 0.2.0");
        return false;
    } catch (const std::exception&) {
        // Readers may throw while walking a document of an unexpected shape, perhaps after they
        // have already stored a level, hence the reset here as well.
        engine::log::info("[StageSetParser] LevelFromJson Parse failed: unknown reason");
        level = nullptr;
        return false;
    }
}

bool StageSetParser::LevelFromPuzzleName(const std::string& puzzleName, std::shared_ptr<Level>& level) {
    return LevelFromJson(Loading::LoadPuzzleJsonIntoString(puzzleName), level);
}

std::shared_ptr<StageSet> StageSetParser::StageSetFromText(std::string_view text) {
    Json json = Loading::FromText(text, "stage set");
    // Returning here spares the second error line StageSetFromJson would log for a null document,
    // so the event has to be fired here too.
    if (json.is_null()) {
        auto empty = std::make_shared<StageSet>();
        if (!OnFinished.empty()) OnFinished.fire();
        return empty;
    }
    return StageSetFromJson(json);
}

std::shared_ptr<StageSet> StageSetParser::StageSetFromJson(const Json& json) {
    auto set = std::make_shared<StageSet>();
    if (!json.is_object()) {
        engine::log::error("[StageSetParser] Stage set document is not an object; no stages read");
    } else {
        const Json& meta = JsonUtils::Member(json, "meta");
        if (meta.is_object()) {
            readText(meta, "name", set->name, "stage set member");
            readText(meta, "localisationTag", set->localisationTag, "stage set member");
            readText(meta, "chords", set->chordsFileLocation, "stage set member");
            const Json& show = JsonUtils::Member(meta, "showDifficulty");
            if (show.is_boolean())
                set->showDifficulty = show.get<bool>();
            else if (!show.is_null())
                skipped("stage set member \"showDifficulty\": not a boolean");
            std::string song;
            readText(meta, "puzzleSong", song, "stage set member");
            // A missing or empty song name is not an error. The path is stored only once the
            // resource is known to exist; otherwise puzzleSong keeps its default.
            if (!song.empty()) {
                std::string path = std::string(Globals::AudioFolderResources) + song;
                if (engine::Resources::exists(path))
                    set->puzzleSong = path;
                else
                    engine::log::warning("[StageSetParser] Puzzle song not found: " + path);
            }
            const Json& stamps = JsonUtils::Member(meta, "puzzleSongTimeStamps");
            if (stamps.is_array()) {
                for (const Json& s : stamps) {
                    float t = 0;
                    // A bad stamp is dropped without a placeholder, so later ones move up: [1.5,
                    // "x", 3] gives the two stamps 1.5 and 3.
                    if (JsonUtils::ReadFloat(s, t))
                        set->puzzleSongTimeStamps.push_back(t);
                    else
                        skipped("puzzle song time stamp " + s.dump() + ": not a finite number");
                }
            } else if (!stamps.is_null()) {
                skipped("stage set member \"puzzleSongTimeStamps\": not an array");
            }
        } else if (!meta.is_null()) {
            skipped("stage set member \"meta\": not an object");
        }

        const Json& stages = JsonUtils::Member(json, "stages");
        if (stages.is_array()) {
            int i = 0;
            for (const Json& entry : stages) {
                if (!entry.is_object()) {
                    skipped("stage " + std::to_string(i) + ": not an object");
                } else {
                    auto stage = StageFromJson(entry);
                    // Set before the move below, which empties the pointer. For [object, 5,
                    // object] the two stages get the indices 0 and 2.
                    stage->index = i;
                    set->stages.Add(std::move(stage));
                }
                ++i;
            }
        } else if (!stages.is_null()) {
            skipped("stage set member \"stages\": not an array");
        }
    }
    // Fired before the set is returned and without passing it on, so a listener cannot yet use the
    // caller's result. It also fires when the document was not an object.
    if (!OnFinished.empty()) OnFinished.fire();
    return set;
}

std::shared_ptr<Stage> StageSetParser::StageFromJson(const Json& json) {
    auto stage = std::make_shared<Stage>();
    const Json& meta = JsonUtils::Member(json, "meta");
    if (meta.is_object()) {
        // The name is read before the levels because the warnings further down quote it.
        readText(meta, "name", stage->stageName, "stage member");
        readText(meta, "localisationTag", stage->localisationTag, "stage member");
        const Json& min = JsonUtils::Member(meta, "minPuzzlesToUnlock");
        if (!min.is_null() && !JsonUtils::ReadInt(min, stage->minPuzzlesToUnlock))
            skipped("stage member \"minPuzzlesToUnlock\": not a 32-bit integer");
    } else if (!meta.is_null()) {
        skipped("stage member \"meta\": not an object");
    }

    const Json& levels = JsonUtils::Member(json, "levels");
    if (!levels.is_array()) {
        if (!levels.is_null()) skipped("levels of stage " + stage->stageName + ": not an array");
        // A stage without a usable level list is still returned, with its meta values and no
        // levels.
        return stage;
    }
    int j = 0;
    for (const Json& entry : levels) {
        // Taken before any continue, so an entry that is passed over still uses up its number:
        // when the second of three puzzles fails, the others get 0 and 2.
        const int index = j++;
        if (!entry.is_string()) {
            skipped("level entry " + entry.dump() + " of stage " + stage->stageName + ": not a puzzle name");
            continue;
        }
        const std::string name = entry.get<std::string>();
        // Kept beyond the parse, because the id check below looks at the document itself: the
        // level alone does not tell whether its id came from the file.
        Json document = Loading::LoadPuzzleJsonIntoString(name);
        std::shared_ptr<Level> level;
        if (!LevelFromJson(document, level)) {
            engine::log::error("[StageSetParser] Failed to parse level at location " + name);
            continue;
        }
        level->index = index;
        level->category = Category::main;
        // The file's id when it gives one (an empty text included), else a random one.
        const bool fileHasId = JsonUtils::Member(JsonUtils::Member(document, "meta"), "id").is_string();
        // Add answers false when the id is taken, so the first level with an id stays and the
        // later one is left out of the stage.
        if (!(fileHasId ? stage->levels.Add(level, level->id) : stage->levels.Add(level)))
            skipped("level " + name + ": id " + level->id + " is already in stage " + stage->stageName);
    }
    return stage;
}

}  // namespace Tessorin
