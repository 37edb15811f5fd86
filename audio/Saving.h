// Writes a stage set's chords file: per stage, per level, the note of every piece and the
// level's menu notes, as compact JSON with 1-based "stage" and "level" texts, into
// <project folder>/Resources/PuzzleAudio/<name>.json. The chords reader matches entries by
// position, so what this writes reads back into the same set unchanged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace Tessorin {
class Level;
class Stage;
class StageSet;
}  // namespace Tessorin

class Saving {
public:
    static constexpr std::string_view _pathToAudio = "/Resources/PuzzleAudio/";

    // Creates the folder when missing and replaces any file; logs the path it writes.
    // False, logged, when the file cannot be written.
    static bool SaveAudioJson(const Tessorin::StageSet& stageSet, const std::string& name,
                              const std::filesystem::path& projectFolder);

    static engine::Json StagesToChordJson(const Tessorin::StageSet& stageSet);
    static engine::Json StageToChordJson(const Tessorin::Stage& stage);
    // One name per piece in piece order (an empty name written as it is).
    static engine::Json LevelToChordJson(const Tessorin::Level& level);
    // The names of the non-empty menu-note slots in slot order.
    static engine::Json LevelToMenuNotesJson(const Tessorin::Level& level);
};
