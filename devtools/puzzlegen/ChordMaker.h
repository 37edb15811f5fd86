// Notes for a level's pieces and menu: each stage has a key, each level a chord of a
// simple progression in that key, voiced upwards so arriving pieces climb an arpeggio
// that stays between C2 and C7.
// Note names are the piano sampler's: letter, optional '#', octave digit.
#pragma once

#include <string>
#include <vector>

struct LevelNotes {
    std::vector<std::string> chord;      // one note per piece, in piece order
    std::vector<std::string> menuNotes;  // three notes for the menus
};

class ChordMaker {
public:
    // The chords' range, in semitones above C0: C2 to C7, where a piano chord sounds full.
    static constexpr int kLowest = 24, kHighest = 84;

    // key: "C", "F#", ...; levelIndex picks the progression step; pieceCount notes.
    static LevelNotes notesFor(const std::string& key, int levelIndex, int pieceCount);
    static std::string noteName(int semitoneFromC0);
    // Semitone of a key name within its octave; -1 when it is not one.
    static int keySemitone(const std::string& key);
};
