#include "puzzle/Loading.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

engine::Json Loading::FromText(std::string_view text, std::string_view what) {
    engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::log::error("[Loading] Couldn't parse " + std::string(what) + ": not a valid JSON document");
        return nullptr;
    }
    return json;
}

engine::Json Loading::LoadPuzzleJsonIntoString(std::string_view path) {
    std::string name(path);
    std::optional<std::string> text = engine::Resources::loadText("Puzzles/" + name);
    if (!text) text = engine::Resources::loadText("Puzzles/wip/" + name);
    if (!text) {
        engine::log::error("[Loading] Couldn't Load because file doesn't exist: " + name);
        return nullptr;
    }
    return FromText(*text, "puzzle " + name);
}
