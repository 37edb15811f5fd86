// What the game is doing: the title screen, a puzzle, the editor, the puzzle song,
// the credits or the hand-tracking disclaimer.
#pragma once

#include <string_view>

enum class Mode : int { title = 0, puzzle = 1, editor = 2, puzzleSong = 3, credits = 4, handtrackingDisclaimer = 5 };

std::string_view ToString(Mode mode);
