// The game executable. For now it runs the engine loop headless: a world stepped at a
// fixed 72 Hz for a number of frames (--frames N, default 10), then a clean exit. The
// game's start-up is wired in here later.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Reads "--frames N" (or "--frames=N"); false on anything it does not understand.
bool parseArgs(int argc, char** argv, long& frames) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--frames" && i + 1 < argc) value = argv[++i];
        else if (arg.starts_with("--frames=")) value = arg.substr(9);
        else return false;
        char* end = nullptr;
        const std::string text(value);
        const long n = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || n < 0) return false;
        frames = n;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 10;
    if (!parseArgs(argc, argv, frames)) {
        engine::log::error("[Main] usage: tessorin [--frames N]");
        return 2;
    }
    constexpr float dt = 1.0f / 72.0f;
    engine::log::info("[Main] Tessorin starting (headless, " + std::to_string(frames) + " frames)");
    {
        engine::World world;
        for (long i = 0; i < frames; ++i) world.step(dt);
        engine::log::info("[Main] stepped " + std::to_string(world.clock().frameCount()) + " frames, " +
                          std::to_string(world.clock().time()) + " s of game time");
    }
    engine::log::info("[Main] Tessorin stopped");
    return 0;
}
