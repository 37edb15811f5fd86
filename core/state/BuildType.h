// Which build this is; the demo build leaves out the puzzle song.
#pragma once

#include <string_view>

enum class BuildType : int { full = 0, earlyAccess = 1, demo = 2, testing = 3 };

std::string_view ToString(BuildType type);
