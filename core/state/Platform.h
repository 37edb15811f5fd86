// Where the game runs, and what kind of build it is.
#pragma once

#include <string_view>

enum class Platform : int { engineEditor = 0, executable = 1, steam = 2, rift = 3, itch = 4, quest = 5, sideQuest = 6, pico = 7 };

std::string_view ToString(Platform platform);
