/*
 * Turns SDL events into the world's input, screen size, focus and pause state. pump drains the
 * queue through handle, which sends mouse positions through moveMouse and passes focus and
 * minimise changes to setters that drop repeats. The constructor sets the screen size up front, so
 * it is known before a resize event arrives. A close request only raises a flag, which nothing
 * here lowers again.
 */
#include "platform/desktop/DesktopDriver.h"

#include <SDL.h>

#include "engine/core/InputState.h"
#include "engine/render/Graphics.h"

namespace platform {

namespace {

int mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // -1 marks a button with no engine number, such as a side button; handle passes it on
        // unchanged.
        default: return -1;
    }
}

engine::Key key(SDL_Keycode code) {
    using engine::Key;
    // Relies on the engine's letters, digits and function keys each being numbered consecutively,
    // as SDL's are: SDLK_c is 2 past SDLK_a, so it becomes Key::A plus 2.
    const auto offset = [](Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); };
    if (code >= SDLK_a && code <= SDLK_z) return offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return offset(Key::Alpha0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return offset(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

}  // namespace

DesktopDriver::DesktopDriver(engine::World& world, engine::Window& window) : _world(world), _window(window) {
    engine::Graphics::of(_world).setScreenSize(_window.width(), _window.height());
}

bool DesktopDriver::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Events queued behind a close request are still handled, and later calls keep returning
    // false.
    return !_closeRequested;
}

void DesktopDriver::moveMouse(int x, int y) {
    // Window points to drawable pixels, rows from the bottom.
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(_window.id()), &pointsW, &pointsH);
    // A window of 800 by 600 points with a 1600 by 1200 drawable scales by 2, so the point (100,
    // 50) becomes (200, 1100). A zero window size falls back to a scale of 1 instead of dividing
    // by zero.
    const float sx = pointsW > 0 ? static_cast<float>(_window.width()) / pointsW : 1.f;
    const float sy = pointsH > 0 ? static_cast<float>(_window.height()) / pointsH : 1.f;
    engine::InputState::of(_world).setMousePosition({x * sx, _window.height() - y * sy, 0.f});
}

void DesktopDriver::setFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    _world.sendFocus(hasFocus);
}

void DesktopDriver::setPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _world.sendPause(paused);
}

void DesktopDriver::handle(const SDL_Event& event) {
    engine::InputState& input = engine::InputState::of(_world);
    switch (event.type) {
        case SDL_QUIT: _closeRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != _window.id()) break;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
            else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                engine::Graphics::of(_world).setScreenSize(_window.width(), _window.height());
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Comes before setFocus so that the world hears of the lost focus only after held
                // input has been released.
                input.releaseAll();
                setFocus(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setPaused(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED) setPaused(false);
            break;
        case SDL_MOUSEMOTION: moveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so the button change is registered with the pointer already
            // where the click happened.
            moveMouse(event.button.x, event.button.y);
            input.setMouseButton(mouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL sends further key-down events while a key is held; skipping them leaves one
            // change per press.
            if (!event.key.repeat) input.setKey(key(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

}  // namespace platform
