// The SDL mouse events the window tests push, as the window system would send them.
#pragma once

#include <SDL.h>

namespace tess {

inline SDL_Event MouseMotionEvent(Uint32 windowId, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event MouseButtonEvent(Uint32 windowId, Uint8 which, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace tess
