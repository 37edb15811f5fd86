// Names of the core enumerations, as log lines print them.
#include "core/state/BuildType.h"
#include "core/state/Mode.h"
#include "core/state/Platform.h"

// Returns views of string literals, which live as long as the program, so callers may keep them.
// GameState prints these names in its mode log line.
std::string_view ToString(Mode mode) {
    switch (mode) {
        case Mode::title: return "title";
        case Mode::puzzle: return "puzzle";
        case Mode::editor: return "editor";
        case Mode::puzzleSong: return "puzzleSong";
        case Mode::credits: return "credits";
        case Mode::handtrackingDisclaimer: return "handtrackingDisclaimer";
    }
    // Reached only by a number cast to Mode that matches no enumerator, such as 6.
    return "unknown";
}

// The switch has no default, so compilers can warn when a new platform lacks a name.
std::string_view ToString(Platform platform) {
    switch (platform) {
        case Platform::engineEditor: return "engineEditor";
        case Platform::executable: return "executable";
        case Platform::steam: return "steam";
        case Platform::rift: return "rift";
        case Platform::itch: return "itch";
        case Platform::quest: return "quest";
        case Platform::sideQuest: return "sideQuest";
        case Platform::pico: return "pico";
    }
    return "unknown";
}

// A new build type needs its case here, or it prints as "unknown".
std::string_view ToString(BuildType type) {
    switch (type) {
        case BuildType::full: return "full";
        case BuildType::earlyAccess: return "earlyAccess";
        case BuildType::demo: return "demo";
        case BuildType::testing: return "testing";
    }
    return "unknown";
}
