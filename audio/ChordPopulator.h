// Gives the pieces of a stage set their notes from the set's chord file. Stand-in: the
// chord file is not read yet; the pieces keep the notes they have.
#pragma once

namespace Tessorin {
class StageSet;
}

class ChordPopulator {
public:
    void PopulateNotes(Tessorin::StageSet* /*set*/) {}
};
