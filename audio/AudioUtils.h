// Note names to key numbers. A name is an upper-case letter A to G, an optional '#', and
// the octave as its last character, one digit, negative when the name holds a '-'. The
// game numbers "C4" as 72 (a General MIDI instrument calls it 60): C 24, D 26, E 28, F 29,
// G 31, A 33, B 35, plus one for a sharp, plus twelve per octave.
#pragma once

#include <optional>
#include <string_view>

class AudioUtils {
public:
    // The game's lowest and highest keys: MIDI notes 0 to 127 played twelve keys down.
    static constexpr int MinKey = 12;
    static constexpr int MaxKey = 139;

    // "C4" 72, "F#3" 66, "A4" 81, "C-1" 12. No key for a name that is not a note: empty,
    // another letter, no octave digit at its end, or a key out of range.
    static std::optional<int> KeyToInt(std::string_view key);
    // The semitone of a letter within its octave: C 0, D 2, E 4, F 5, G 7, A 9, B 11, other 0.
    static int GetNoteIndex(char note);
};
