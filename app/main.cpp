// The game executable on the simulated headset (worn, controllers tracked). It builds the
// game scene and steps the world at 72 Hz until start-up has finished, logs what content
// was loaded, then keeps running: in a window (the desktop mock build) where a display
// exists, until the window is closed or `--frames N` more frames have run; headless
// otherwise (or with `--headless`) for those N frames. `--screenshot FILE` draws
// off-screen and writes the last frame as a PNG. No display, no GL driver or a context
// that fails: one log line, and the run goes on headless. Sound goes to the default
// OpenAL device when one opens.
// Exit code 1 when start-up fails or does not finish within two minutes of game frames,
// or when a screenshot was asked for and not written; 2 on a command line it does not read.
#include <cstdlib>
#include <memory>
#include <string>

#include "app/DesktopView.h"
#include "app/HostOptions.h"
#include "core/puzzle/StageSet.h"
#include "core/state/ScriptDefine.h"
#include "core/state/State.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/io/Device.h"
#include "engine/io/Web.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Window.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/sim/SimulatedPlatform.h"
#include "scene/GameScene.h"
#include "scene/Setup.h"

namespace {

constexpr float kDt = 1.0f / 72.0f;
constexpr long kStartupFrameLimit = 72L * 120;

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

bool displayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Where the game is drawn: a window, an off-screen context, or nowhere (the null back end).
struct Surface {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::OffscreenContext> offscreen;
    std::unique_ptr<engine::GlRenderBackend> backend;

    void open(const HostOptions& options) {
        std::string why;
        if (options.screenshot.empty() && !options.headless && displayPresent()) {
            window = engine::Window::open("Tessorin", engine::Graphics::kDefaultScreenWidth,
                                          engine::Graphics::kDefaultScreenHeight, why);
            if (window) backend = engine::GlRenderBackend::create(*window, why);
            if (!backend) {
                window.reset();
                engine::log::warning("[Main] No window (" + why + "); running headless");
            }
            return;
        }
        if (options.screenshot.empty()) return;
        offscreen = engine::OffscreenContext::create(why);
        if (offscreen) backend = engine::GlRenderBackend::create(*offscreen, why);
        if (!backend) {
            offscreen.reset();
            engine::log::warning("[Main] No off-screen OpenGL (" + why + "); running headless without pictures");
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<HostOptions> options = HostOptions::Parse(argc, argv);
    if (!options) {
        engine::log::error(std::string("[Main] ") + HostOptions::kUsage);
        return 2;
    }
    engine::Device::setAppVersion(TESS_APP_VERSION);
    Surface surface;
    surface.open(*options);
    engine::log::info(std::string("[Main] Tessorin starting ") +
                      (surface.window ? "in a window (desktop mock build)" : "headless") + " on the simulated headset");
    platform::SimulatedPlatform platform;  // outlives the world, whose teardown still calls it
    int code = 0;
    {
        engine::World world;
        platform::HeadsetFrameDriver headsetDriver(world, platform.headset());
        // The default sound device where there is one (stopped before the world goes);
        // without one the world keeps its silent null output.
        std::unique_ptr<engine::OpenAlOutput> speaker = engine::OpenAlOutput::open(engine::Audio::of(world));
        if (speaker) engine::Audio::of(world).prepareSamplers();
        std::unique_ptr<platform::DesktopDriver> desktop;
        if (surface.window) desktop = std::make_unique<platform::DesktopDriver>(world, *surface.window);
        if (surface.backend) engine::Graphics::of(world).setBackend(surface.backend.get());
        ScriptDefine::SetMockVR(surface.window != nullptr);  // the desktop mock build, this run
        GameScene scene = GameScene::Build(world);
        Setup& setup = *scene.setup;
        bool open = true;
        const auto frame = [&] {
            if (desktop) open = desktop->pump();
            engine::Web::shared().pump();
            world.step(kDt);
            if (surface.window) surface.window->present();
        };
        long frames = 0;
        while (open && !setup.failed() && !setup.state()->gameState.setupFinished() &&
               !engine::Application::quitRequested() && frames < kStartupFrameLimit) {
            frame();
            ++frames;
        }
        if (setup.failed()) {
            engine::log::error("[Main] Start-up failed: the game scene is not wired");
            code = 1;
        } else if (setup.state()->gameState.setupFinished()) {
            engine::log::info("[Main] Start-up finished after " + std::to_string(frames) + " frames");
            logContent(*setup.state());
            if (surface.backend) DesktopView::Show(world, scene, platform.headset());
            // A window runs until it is closed unless a number of frames was given.
            const long extra = options->frames.value_or(surface.window ? -1 : 0);
            for (long i = 0; open && (extra < 0 || i < extra) && !engine::Application::quitRequested(); ++i) frame();
        } else if (open && !engine::Application::quitRequested()) {
            engine::log::error("[Main] Start-up did not finish within " + std::to_string(frames) + " frames");
            code = 1;
        }
        if (!options->screenshot.empty() && code == 0) {
            engine::Image picture;
            if (surface.backend && surface.backend->readScreen(picture) &&
                engine::ImageCodec::savePng(picture, options->screenshot)) {
                engine::log::info("[Main] Wrote the screenshot " + options->screenshot);
            } else {
                engine::log::error("[Main] No screenshot written to " + options->screenshot);
                code = 1;
            }
        }
        engine::Graphics::of(world).setBackend(nullptr);
    }
    engine::log::info("[Main] Tessorin stopped");
    return code;
}
