// The game's short sound effects by name; the clip table gives each its clip and mixer group.
#pragma once

#include <array>
#include <string_view>

enum class AudioClipName : int {
    HoverTap = 0,
    Locked = 1,
    SnapOnGrid = 2,
    GridPop = 3,
    Collision = 4,
    OutOfGridPing = 5,
    UnLock = 6,
    GrabPiece = 7,
    ClickTap = 8,
};

inline constexpr int AudioClipNameCount = 9;

// The member's name ("HoverTap"), as the clip table and the effects' scene objects name it.
inline constexpr std::string_view AudioClipNameToString(AudioClipName name) {
    constexpr std::array<std::string_view, AudioClipNameCount> names{
        "HoverTap", "Locked", "SnapOnGrid", "GridPop", "Collision", "OutOfGridPing", "UnLock", "GrabPiece", "ClickTap"};
    const int i = static_cast<int>(name);
    return i >= 0 && i < AudioClipNameCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

// The clip name of a member's name; false for any other text.
inline constexpr bool AudioClipNameFromString(std::string_view text, AudioClipName& out) {
    for (int i = 0; i < AudioClipNameCount; ++i)
        if (AudioClipNameToString(static_cast<AudioClipName>(i)) == text) {
            out = static_cast<AudioClipName>(i);
            return true;
        }
    return false;
}
