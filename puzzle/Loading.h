// Looks up packaged puzzle documents by name: "Puzzles/<name>", or "Puzzles/wip/<name>"
// when the first is not there. A missing or malformed document gives a null JSON value
// and one error line.
#pragma once

#include <string_view>

#include "engine/io/Json.h"

class Loading {
public:
    static engine::Json LoadPuzzleJsonIntoString(std::string_view path);
    // Parses a text into a JSON tree; a malformed text gives null and an error line naming `what`.
    static engine::Json FromText(std::string_view text, std::string_view what);
};
