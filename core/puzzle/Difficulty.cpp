/*
 * Maps difficulties to names and back, with the reader searching the writer's own names so the two
 * stay in step.
 */
#include "core/puzzle/Difficulty.h"

#include <cctype>

namespace Tessorin {

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return "easy";
        case Difficulty::normal: return "normal";
        case Difficulty::hard: return "hard";
        case Difficulty::expert: return "expert";
        case Difficulty::master: return "master";
    }
    return "easy";
}

std::optional<Difficulty> DifficultyFromName(std::string_view name) {
    // The bound is master's value; a level added after it needs a higher bound as well as a case
    // above.
    for (int i = 0; i <= 4; ++i) {
        auto d = static_cast<Difficulty>(i);
        std::string_view member = DifficultyName(d);
        if (member.size() != name.size()) continue;
        bool same = true;
        // Only the input is lowered, so member names must stay lower-case.
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[k])) == member[k];
        if (same) return d;
    }
    return std::nullopt;
}

}  // namespace Tessorin
