// The chords editor of a stage set: reads the set and its chords file, writes the notes
// back as a chords file through Saving, and plays a level's chord, menu notes or lowest
// and highest note to hear them. Run from the chordeditor command; nothing of the game
// calls it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/facades/INotePlayer.h"

class SamplerWrapper;

namespace Tessorin {

class Level;
class StageSet;

class ChordEditor {
public:
    // The stage set's JSON text.
    std::string stageSetAsset;
    std::shared_ptr<StageSet> stageSet;
    // The pianos it plays on (none: silence), and whether it plays notes one after another.
    SamplerWrapper* pianos = nullptr;
    bool playArpeggio = false;
    float arpeggioInterval = 0.3f;

    // Parses stageSetAsset into stageSet; false when it is empty or does not parse.
    bool Create();
    // Fills the set's notes from its chords file; logs "[ChordEditor] No chordfile found"
    // when there is none.
    void LoadFromJson();
    // Writes the chords file named by the set into <projectFolder>/Resources/PuzzleAudio/.
    bool SaveToJson(const std::filesystem::path& projectFolder);

    // The chord on the piano, arpeggioInterval apart or at once.
    void PlayLevelChord(const Level& level);
    // On the muffled piano, 0.15 s apart or at once: the level's menu notes, and the
    // chord's first and last names.
    void PlayLevelMenuNotes(const Level& level);
    void PlayBaseAndTop(const Level& level);

private:
    static constexpr float MutedInterval = 0.15f;
    void Play(std::vector<std::string> notes, float interval, Instrument instrument) const;
};

}  // namespace Tessorin
