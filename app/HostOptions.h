// The command line of the program that hosts the game (the stand-in for the engine's
// player), not of the game: `--headless` (no window even where a display exists),
// `--frames N` (run N frames past the end of start-up, then stop; with a window, stop
// earlier when it is closed) and `--screenshot FILE` (draw off-screen and write the last
// frame as a PNG).
#pragma once

#include <optional>
#include <string>

struct HostOptions {
    bool headless = false;
    std::optional<long> frames;
    std::string screenshot;

    // Null on anything it does not understand.
    static std::optional<HostOptions> Parse(int argc, char** argv);
    static constexpr const char* kUsage = "usage: tessorin [--headless] [--frames N] [--screenshot FILE]";
};
