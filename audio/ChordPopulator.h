// Gives the pieces of a stage set their notes, and its levels their menu notes, from the
// set's packaged chords file ("PuzzleAudio/<chordsFileLocation>"). A set without a chords
// file keeps its notes; entries for stages, levels or pieces the set lacks are skipped.
#pragma once

namespace Tessorin {
class StageSet;
}

class ChordPopulator {
public:
    void PopulateNotes(Tessorin::StageSet* set);

private:
    Tessorin::StageSet* _set = nullptr;
};
