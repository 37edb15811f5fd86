/*
 * Converts progress values to their stored names and back, with ProgressName as the one source of
 * spellings.
 */
#include "core/base/Progress.h"

std::string_view ProgressName(Progress progress) {
    switch (progress) {
        case Progress::Locked: return "Locked";
        case Progress::Unlocked: return "Unlocked";
        case Progress::InProgress: return "InProgress";
        case Progress::Completed: return "Completed";
    }
    return "Locked";
}

std::optional<Progress> ProgressFromName(std::string_view name) {
    // Matching is exact, case included. A new member must join this list too, or its name reads
    // back as nullopt.
    for (Progress p : {Progress::Locked, Progress::Unlocked, Progress::InProgress, Progress::Completed})
        if (ProgressName(p) == name) return p;
    return std::nullopt;
}
