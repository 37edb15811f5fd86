// Looks up packaged puzzle documents by name: "Puzzles/<name>", or "Puzzles/wip/<name>"
// when the first is not there. A missing or malformed document gives a null JSON value
// and one error line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

class Loading {
public:
    static engine::Json LoadPuzzleJsonIntoString(std::string_view path);
    // Parses a text into a JSON tree; a malformed text gives null and an error line naming
    // `what` and saying what failed (a number beyond float range among them).
    static engine::Json FromText(std::string_view text, std::string_view what);
    // The start of a document for a log line: at most ExcerptLength characters, with "..."
    // when cut, so a huge file never floods the log.
    static constexpr std::size_t ExcerptLength = 200;
    static std::string LogExcerpt(std::string_view text);
};
