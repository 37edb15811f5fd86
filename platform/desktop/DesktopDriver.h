// The desktop driver: once per frame, before the world steps, it takes every pending
// event of the SDL window. Mouse and keyboard go to the world's InputState (mouse rows counted
// from the bottom, in the drawable's pixels; left, right and middle buttons are 0, 1 and
// 2), the window's size becomes the screen size Graphics draws at, losing focus releases
// everything held, and a close request is kept for the host's loop.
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

    engine::World& _world;
    engine::Window& _window;
    bool _closeRequested = false;
};

}  // namespace platform
