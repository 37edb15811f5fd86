// Reads stage-set documents into stage sets, reading every named packaged puzzle on the
// way (meshes included), and is the version dispatch for reading one puzzle document.
// Nothing in a packaged document stops start-up: a puzzle that is missing or does not
// read, a duplicate level id within a stage, or a member of the wrong type is skipped
// with a log line and the rest is read.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/io/Json.h"
#include "puzzle/PuzzleParser.h"
#include "core/puzzle/StageSet.h"

namespace Tessorin {

class StageSetParser {
public:
    engine::Event<> OnFinished;

    // Never null; a document that is not an object gives an empty set.
    std::shared_ptr<StageSet> StageSetFromJson(const engine::Json& json);
    // Parses the text first; a malformed text gives an empty set and an error line.
    std::shared_ptr<StageSet> StageSetFromText(std::string_view text);
    std::shared_ptr<Stage> StageFromJson(const engine::Json& json);
    // The version dispatch: version 1 and up to the version-1 reader, 0 to the version-0 one.
    // A document that does not read hands back a null level; one whose "pieces" or
    // "segments" are not arrays is refused for an unknown reason, as any document the
    // readers cannot walk.
    bool LevelFromJson(const engine::Json& json, std::shared_ptr<Level>& level);
    // A packaged puzzle by name; false when it is missing or does not read.
    bool LevelFromPuzzleName(const std::string& puzzleName, std::shared_ptr<Level>& level);

private:
    PuzzleParser _puzzleParser;
    PuzzleParser_1 _puzzleParser_110;
};

}  // namespace Tessorin
