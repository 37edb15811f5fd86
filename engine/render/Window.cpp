#include "engine/render/Window.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; that is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display (only SDL's \"" + driver + "\" video driver)";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<Window> out(new Window());
    out->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!out->_window) {
        why = std::string("the window did not open (") + SDL_GetError() + ")";
        return nullptr;
    }
    out->_context = SDL_GL_CreateContext(out->_window);
    if (!out->_context) {
        why = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return out;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    // SDL's video stays up for the rest of the process: quitting it unloads the GL
    // driver, whose one-time allocations the leak checker could then no longer name.
}

bool Window::makeCurrent() { return SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)) == 0; }

void Window::present() { SDL_GL_SwapWindow(_window); }

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

unsigned Window::id() const { return SDL_GetWindowID(_window); }

}  // namespace engine
