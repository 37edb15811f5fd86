/*
 * Adds the letter's semitone, the sharp and the octave to a base of 24, giving no key when a check
 * fails.
 */
#include "audio/AudioUtils.h"

std::optional<int> AudioUtils::KeyToInt(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const char letter = key.front();
    if (letter < 'A' || letter > 'G') return std::nullopt;
    const char octave = key.back();
    if (key.size() < 2 || octave < '0' || octave > '9') return std::nullopt;
    int value = 24 + GetNoteIndex(letter);
    // The '#' and the '-' count wherever they stand in the name. "B9" comes to 24 + 11 + 108 =
    // 143, above MaxKey, so it has no key.
    if (key.find('#') != std::string_view::npos) value += 1;
    const int octaves = 12 * (octave - '0');
    value += key.find('-') != std::string_view::npos ? -octaves : octaves;
    if (value < MinKey || value > MaxKey) return std::nullopt;
    return value;
}

int AudioUtils::GetNoteIndex(char note) {
    switch (note) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return 0;
    }
}
