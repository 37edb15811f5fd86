// The visual state of an interactive control. Bit 0 is hovered, bit 1 clicked, and code
// tests hover by bit 0.
#pragma once

#include <string_view>

enum class InteractableState : int { normal = 0, normalHover = 1, clicked = 2, clickedHover = 3 };

inline bool IsHoverState(InteractableState state) { return (static_cast<int>(state) & 1) != 0; }

inline std::string_view ToString(InteractableState state) {
    switch (state) {
        case InteractableState::normal: return "normal";
        case InteractableState::normalHover: return "normalHover";
        case InteractableState::clicked: return "clicked";
        case InteractableState::clickedHover: return "clickedHover";
    }
    return "unknown";
}
