#include "devtools/puzzlegen/ChordMaker.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 12> kNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

struct Degree {
    int offset;                 // from the key's root, in semitones
    std::vector<int> intervals;  // chord tones from the chord's root, within an octave and a half
};

// I, vi, IV, V, ii, iii, IV, I with colour tones, so the six levels of a stage never
// repeat a chord and the stage closes at home.
const std::array<Degree, 8>& progression() {
    static const std::array<Degree, 8> p{{
        {0, {0, 4, 7, 11, 14}},   // Imaj9
        {9, {0, 3, 7, 10, 14}},   // vi9
        {5, {0, 4, 7, 11, 14}},   // IVmaj9
        {7, {0, 4, 7, 10, 14}},   // V9
        {2, {0, 3, 7, 10, 14}},   // ii9
        {4, {0, 3, 7, 10}},       // iii7
        {5, {0, 4, 7, 9, 14}},    // IV6/9
        {0, {0, 4, 7, 9, 14}},    // I6/9
    }};
    return p;
}

}  // namespace

int ChordMaker::keySemitone(const std::string& key) {
    for (int i = 0; i < 12; ++i)
        if (key == kNames[i]) return i;
    return -1;
}

std::string ChordMaker::noteName(int semitoneFromC0) {
    const int octave = std::clamp(semitoneFromC0 / 12, 0, 8);
    return std::string(kNames[((semitoneFromC0 % 12) + 12) % 12]) + std::to_string(octave);
}

LevelNotes ChordMaker::notesFor(const std::string& key, int levelIndex, int pieceCount) {
    const int keyRoot = std::max(0, keySemitone(key));
    const Degree& d = progression()[static_cast<std::size_t>(levelIndex) % progression().size()];
    // Roots sit in octave 3 (C3 = 36 semitones above C0).
    const int root = 36 + (keyRoot + d.offset) % 12;
    LevelNotes notes;
    const int m = static_cast<int>(d.intervals.size());
    int previous = -1;
    for (int k = 0; k < pieceCount; ++k) {
        // Stack the chord tones, always climbing; the top stays within octave 7.
        int pitch = root + d.intervals[k % m];
        while (pitch <= previous) pitch += 12;
        if (pitch > 95) pitch = 60 + (pitch % 12);
        previous = pitch;
        notes.chord.push_back(noteName(pitch));
    }
    notes.menuNotes = {noteName(root + 12), noteName(root + 12 + d.intervals[1]), noteName(root + 12 + d.intervals[2])};
    return notes;
}
