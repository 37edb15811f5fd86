// The chords editor of a stage set: reads the set and its chords file, and writes the
// notes back as a chords file through Saving. Run from the chordeditor command; nothing
// of the game calls it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Tessorin {

class StageSet;

class ChordEditor {
public:
    // The stage set's JSON text.
    std::string stageSetAsset;
    std::shared_ptr<StageSet> stageSet;

    // Parses stageSetAsset into stageSet; false when it is empty or does not parse.
    bool Create();
    // Fills the set's notes from its chords file; logs "[ChordEditor] No chordfile found"
    // when there is none.
    void LoadFromJson();
    // Writes the chords file named by the set into <projectFolder>/Resources/PuzzleAudio/.
    bool SaveToJson(const std::filesystem::path& projectFolder);
};

}  // namespace Tessorin
