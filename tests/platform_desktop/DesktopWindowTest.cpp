// The desktop window on a real (virtual) X display: SDL events pushed into the window's
// queue reach the world's InputState, focus and pause through the desktop driver, and the
// GL back end draws the screen cameras into the window. Where no display exists the tests skip, saying so;
// under CI that is a failure instead.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InputState.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "platform/desktop/DesktopDriver.h"
#include "tests/platform_desktop/SdlEvents.h"

using namespace engine;

namespace {

// What the world's behaviours hear of focus and pause, in order.
class Listener : public Behaviour {
public:
    std::vector<std::string> heard;

protected:
    void onFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "no focus"); }
    void onPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        window = Window::open("test", 320, 240, why);
        if (!window) {
            if (std::getenv("CI")) FAIL() << "No window under CI: " << why;
            GTEST_SKIP() << "No display here, so no window: " << why;
        }
        driver = std::make_unique<platform::DesktopDriver>(world, *window);
        frame();  // whatever the window system sent on opening
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void motion(int x, int y) { push(tess::MouseMotionEvent(window->id(), x, y)); }
    void button(Uint8 which, bool down, int x, int y) { push(tess::MouseButtonEvent(window->id(), which, down, x, y)); }
    void windowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->id();
        e.window.event = static_cast<Uint8>(what);
        push(e);
    }
    void key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window->id();
        e.key.keysym.sym = k;
        push(e);
    }
    void step() { world.step(1.f / 72); }
    void frame() {
        driver->pump();
        step();
    }

    std::unique_ptr<Window> window;
    World world;
    std::unique_ptr<platform::DesktopDriver> driver;
    InputState& input = InputState::of(world);
};

}  // namespace

// Edges show from the pump that reports them to the end of that frame's step.
TEST_F(DesktopWindow, TheMouseMovesInPixelsFromTheBottomAndItsButtonsHaveOneFrameEdges) {
    EXPECT_EQ(Graphics::of(world).screenWidth(), window->width());
    motion(100, 40);
    driver->pump();
    EXPECT_EQ(input.mousePosition(), Vector3(100, window->height() - 40, 0));
    step();

    button(SDL_BUTTON_LEFT, true, 120, 60);
    driver->pump();
    EXPECT_EQ(input.mousePosition(), Vector3(120, window->height() - 60, 0));
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(0));
    EXPECT_FALSE(input.getMouseButton(1));
    step();
    driver->pump();
    EXPECT_FALSE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(0));
    step();
    button(SDL_BUTTON_LEFT, false, 120, 60);
    button(SDL_BUTTON_RIGHT, true, 120, 60);
    driver->pump();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    EXPECT_FALSE(input.getMouseButton(0));
    EXPECT_TRUE(input.getMouseButtonDown(1));
    step();
}

TEST_F(DesktopWindow, KeysReachInputAndClosingTheWindowEndsTheLoop) {
    key(SDLK_a, true);
    key(SDLK_LEFT, true);
    driver->pump();
    EXPECT_TRUE(input.getKeyDown(Key::A));
    EXPECT_TRUE(input.getKey(Key::LeftArrow));
    step();
    key(SDLK_a, false);
    driver->pump();
    EXPECT_TRUE(input.getKeyUp(Key::A));
    EXPECT_TRUE(input.getKey(Key::LeftArrow));
    step();

    EXPECT_TRUE(driver->pump());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(driver->pump());
    EXPECT_TRUE(driver->closeRequested());
}

// Each change once: the window starts focused and shown, so a repeat or a gain before any
// loss says nothing; losing focus also lets go of whatever was held.
TEST_F(DesktopWindow, FocusAndMinimisingReachTheWorldOncePerChange) {
    Listener& listener = world.createObject("listener").addComponent<Listener>();
    std::vector<bool> focusEvents;
    auto connection = world.focusChanged().subscribe([&](bool f) { focusEvents.push_back(f); });
    struct Case {
        SDL_WindowEventID event;
        std::vector<std::string> heard;
    };
    button(SDL_BUTTON_LEFT, true, 10, 10);
    driver->pump();
    ASSERT_TRUE(input.getMouseButton(0));
    for (const Case& k : {Case{SDL_WINDOWEVENT_FOCUS_GAINED, {}},
                          Case{SDL_WINDOWEVENT_FOCUS_LOST, {"no focus"}},
                          Case{SDL_WINDOWEVENT_FOCUS_LOST, {}},
                          Case{SDL_WINDOWEVENT_MINIMIZED, {"paused"}},
                          Case{SDL_WINDOWEVENT_MINIMIZED, {}},
                          Case{SDL_WINDOWEVENT_RESTORED, {"resumed"}},
                          Case{SDL_WINDOWEVENT_RESTORED, {}},
                          Case{SDL_WINDOWEVENT_FOCUS_GAINED, {"focus"}}}) {
        listener.heard.clear();
        windowEvent(k.event);
        driver->pump();
        EXPECT_EQ(listener.heard, k.heard) << "window event " << k.event;
    }
    EXPECT_FALSE(input.getMouseButton(0));
    EXPECT_EQ(focusEvents, (std::vector<bool>{false, true}));
}

TEST_F(DesktopWindow, TheGlBackEndDrawsScreenCamerasIntoTheWindow) {
    std::string why;
    auto backend = GlRenderBackend::create(*window, why);
    ASSERT_TRUE(backend) << why;
    Graphics::of(world).setBackend(backend.get());
    auto& camera = world.createObject("camera").addComponent<Camera>();
    camera.backgroundColor = {1, 0, 0, 1};
    frame();
    Image screen;
    ASSERT_TRUE(backend->readScreen(screen));
    EXPECT_EQ(screen.width, window->width());
    EXPECT_EQ(screen.height, window->height());
    EXPECT_EQ(screen.at(screen.width / 2, screen.height / 2), (Color{1, 0, 0, 1}));
    window->present();
    Graphics::of(world).setBackend(nullptr);
}
