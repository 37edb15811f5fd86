/*
 * Loads the set's chords JSON and walks it by position: stage, level and piece entries go to the
 * stage, level and piece of the same index, so the order in the file must match the set's. A
 * missing file or stages array is logged and changes no notes, while a bad entry further down is
 * skipped without a message.
 */
#include "audio/ChordPopulator.h"

#include <string>

#include "core/base/Globals.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"

namespace {

// Gives null for a non-object, a missing key or a value that is not an array, so callers need one
// test. The pointer leads into json and is good only while that lives.
const engine::Json* member(const engine::Json& json, const char* key) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    return it != json.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace

void ChordPopulator::PopulateNotes(Tessorin::StageSet* set) {
    _set = set;
    if (!set || set->chordsFileLocation.empty()) return;
    const std::string path = std::string(Globals::AudioFolderResources) + set->chordsFileLocation;
    const auto text = engine::Resources::loadText(path);
    if (!text) {
        engine::log::error("[ChordPopulator] Chords file not found: " + path);
        return;
    }
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so ends in the "no stages" error below.
    const engine::Json json = engine::Json::parse(*text, nullptr, false);
    const engine::Json* stages = member(json, "stages");
    if (!stages) {
        engine::log::error("[ChordPopulator] Chords file has no stages: " + path);
        return;
    }
    for (std::size_t i = 0; i < stages->size(); ++i) {
        auto stage = set->stages.Get(static_cast<int>(i));
        const engine::Json* levels = member((*stages)[i], "levels");
        if (!stage || !levels) continue;
        for (std::size_t j = 0; j < levels->size(); ++j) {
            auto level = stage->levels.Get(static_cast<int>(j));
            if (!level) continue;
            const engine::Json& entry = (*levels)[j];
            // An entry that is not a string still uses up its index: "C4", null, "E4" sets pieces
            // 0 and 2 and leaves piece 1 as it was.
            if (const engine::Json* chord = member(entry, "chord"))
                for (std::size_t k = 0; k < chord->size(); ++k)
                    if (auto piece = level->pieces.Get(static_cast<int>(k)); piece && (*chord)[k].is_string())
                        piece->note = Note((*chord)[k].get<std::string>(), false);
            if (const engine::Json* menu = member(entry, "menuNotes"))
                for (std::size_t m = 0; m < menu->size() && m < level->menuNotes.size(); ++m)
                    if ((*menu)[m].is_string()) level->menuNotes[m] = Note((*menu)[m].get<std::string>(), false);
        }
    }
}
