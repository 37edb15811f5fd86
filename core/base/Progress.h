// Where the player stands with a level or stage. Progress files store it by member name.
#pragma once

#include <optional>
#include <string_view>

enum class Progress { Locked = 0, Unlocked = 1, InProgress = 2, Completed = 3 };

std::string_view ProgressName(Progress progress);
// The member name read back; nullopt for any other text.
std::optional<Progress> ProgressFromName(std::string_view name);
