// The desktop driver: once per frame, before the world steps, it takes every pending
// event of the SDL window. Mouse and keyboard go to the world's InputState (mouse rows counted
// from the bottom, in the drawable's pixels; left, right and middle buttons are 0, 1 and
// 2), the window's size becomes the screen size Graphics draws at, and a close request is
// kept for the host's loop. The window's focus is the world's focus (losing it releases
// everything held) and minimising it pauses the world, each sent once per change; the
// window is taken to start focused and shown.
#pragma once

#include "engine/core/World.h"
#include "engine/render/Window.h"

union SDL_Event;

namespace platform {

class DesktopDriver {
public:
    DesktopDriver(engine::World& world, engine::Window& window);

    // Handles every pending event; false once the window has been asked to close.
    bool pump();
    bool closeRequested() const { return _closeRequested; }

private:
    void handle(const SDL_Event& event);
    void moveMouse(int x, int y);
    void setFocus(bool hasFocus);
    void setPaused(bool paused);

    engine::World& _world;
    engine::Window& _window;
    bool _closeRequested = false;
    bool _hasFocus = true;
    bool _paused = false;
};

}  // namespace platform
