// How hard a puzzle is. Puzzle files store it by member name.
#pragma once

#include <optional>
#include <string_view>

namespace Tessorin {

enum class Difficulty { easy = 0, normal = 1, hard = 2, expert = 3, master = 4 };

std::string_view DifficultyName(Difficulty difficulty);
// Member names in any letter case; nullopt for any other text.
std::optional<Difficulty> DifficultyFromName(std::string_view name);

}  // namespace Tessorin
