/*
 * Turns text into JSON trees and reports failures in the log instead of letting the parser's
 * exceptions out. The lookup by name hands the text it finds to FromText, and callers detect
 * failure by testing the result for null.
 */
#include "puzzle/Loading.h"

#include <string>

#include "core/base/Utf8.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

engine::Json Loading::FromText(std::string_view text, std::string_view what) {
    try {
        return engine::Json::parse(text);
    } catch (const engine::Json::exception& e) {
        // The library's message without its "[json.exception.kind.number] " tag.
        std::string_view reason = e.what();
        // Cuts just past the first "] ", so "[json.exception.parse_error.101] parse error" becomes
        // "parse error". A message without the tag stays whole.
        if (auto tag = reason.find("] "); reason.starts_with("[json.exception") && tag != std::string_view::npos)
            reason.remove_prefix(tag + 2);
        engine::log::error("[Loading] Couldn't parse " + std::string(what) + ": not a valid JSON document (" +
                           LogExcerpt(reason) + ")");
        return nullptr;
    }
}

std::string Loading::LogExcerpt(std::string_view text) {
    const std::string_view start = utf8::Prefix(text, ExcerptLength);
    // A prefix shorter than the text means something was cut: 200 characters stay as they are, 201
    // end in "...".
    return start.size() == text.size() ? std::string(text) : std::string(start) + "...";
}

engine::Json Loading::LoadPuzzleJsonIntoString(std::string_view path) {
    std::string name(path);
    std::optional<std::string> text = engine::Resources::loadText("Puzzles/" + name);
    // Tried only when the first text is missing; a malformed document found above is not replaced
    // by this one.
    if (!text) text = engine::Resources::loadText("Puzzles/wip/" + name);
    if (!text) {
        engine::log::error("[Loading] Couldn't Load because file doesn't exist: " + name);
        return nullptr;
    }
    return FromText(*text, "puzzle " + name);
}
