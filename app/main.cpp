// The game executable, headless on the simulated headset (worn, controllers tracked): it
// builds the game scene, steps the world at 72 Hz until start-up has finished, logs what
// content was loaded and exits. `--frames N` keeps the game running N frames longer.
// Sound goes to the default OpenAL device when one opens.
// Exit code 1 when start-up fails or does not finish within two minutes of game frames.
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "scene/Setup.h"
#include "core/state/State.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/io/Device.h"
#include "engine/io/Web.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/sim/SimulatedPlatform.h"
#include "core/puzzle/StageSet.h"
#include "scene/GameScene.h"

namespace {

constexpr float kDt = 1.0f / 72.0f;
constexpr long kStartupFrameLimit = 72L * 120;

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

void frame(engine::World& world) {
    engine::Web::shared().pump();
    world.step(kDt);
}

void logContent(const State& state) {
    int sets = 0, stages = 0, levels = 0;
    for (Tessorin::StageSet* set : {state.mainStageSet.get(), state.volumeTwo.get(), state.dlcOne.set().get()}) {
        if (!set) continue;
        ++sets;
        stages += set->stages.Count();
        levels += set->NumberOfLevels();
    }
    engine::log::info("[Main] Loaded " + std::to_string(sets) + " stage sets, " + std::to_string(stages) +
                      " stages, " + std::to_string(levels) + " levels (" +
                      std::to_string(state.playtestLevels.levels.size()) + " playtest and " +
                      std::to_string(state.customLevels.levels.size()) + " custom puzzles)");
}

}  // namespace

int main(int argc, char** argv) {
    long extraFrames = 0;
    if (!parseArgs(argc, argv, extraFrames)) {
        engine::log::error("[Main] usage: tessorin [--frames N]");
        return 2;
    }
    engine::Device::setAppVersion(TESS_APP_VERSION);
    engine::log::info("[Main] Tessorin starting headless on the simulated headset");
    platform::SimulatedPlatform platform;  // outlives the world, whose teardown still calls it
    int code = 0;
    {
        engine::World world;
        platform::HeadsetFrameDriver driver(world, platform.headset());
        // The default sound device where there is one (stopped before the world goes);
        // without one the world keeps its silent null output.
        std::unique_ptr<engine::OpenAlOutput> speaker = engine::OpenAlOutput::open(engine::Audio::of(world));
        if (speaker) engine::Audio::of(world).prepareSamplers();
        GameScene scene = GameScene::Build(world);
        Setup& setup = *scene.setup;
        long frames = 0;
        while (!setup.failed() && !setup.state()->gameState.setupFinished() &&
               !engine::Application::quitRequested() && frames < kStartupFrameLimit) {
            frame(world);
            ++frames;
        }
        if (setup.failed()) {
            engine::log::error("[Main] Start-up failed: the game scene is not wired");
            code = 1;
        } else if (setup.state()->gameState.setupFinished()) {
            engine::log::info("[Main] Start-up finished after " + std::to_string(frames) + " frames");
            logContent(*setup.state());
            for (long i = 0; i < extraFrames && !engine::Application::quitRequested(); ++i) frame(world);
        } else if (!engine::Application::quitRequested()) {
            engine::log::error("[Main] Start-up did not finish within " + std::to_string(frames) + " frames");
            code = 1;
        }
    }
    engine::log::info("[Main] Tessorin stopped");
    return code;
}
