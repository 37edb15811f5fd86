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
    // The chord's tones over the octaves, lowest first: each arriving piece sounds the next
    // one up, so the arpeggio climbs without a jump to its top note.
    auto tones = [&](int root) {
        std::vector<int> all;
        for (int octave = 0; octave < 6; ++octave)
            for (int i : d.intervals) all.push_back(root + 12 * octave + i);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        all.resize(std::min(all.size(), static_cast<std::size_t>(std::max(0, pieceCount))));
        return all;
    };
    // Roots sit in octave 3 (C3 = 36 semitones above C0); a chord that would climb past C7
    // starts an octave lower.
    int root = 36 + (keyRoot + d.offset) % 12;
    std::vector<int> chord = tones(root);
    if (!chord.empty() && chord.back() > kHighest) chord = tones(root -= 12);
    LevelNotes notes;
    for (int pitch : chord) notes.chord.push_back(noteName(pitch));
    const int menuRoot = 36 + (keyRoot + d.offset) % 12 + 12;
    notes.menuNotes = {noteName(menuRoot), noteName(menuRoot + d.intervals[1]), noteName(menuRoot + d.intervals[2])};
    return notes;
}
