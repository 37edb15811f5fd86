// The desktop window: an SDL2 window with an OpenGL 3.3 core context, which the GL back
// end draws the screen cameras into. It only shows pictures; the desktop driver reads
// its mouse and keyboard events. Opening fails (null, with the reason) where there is no
// display or no GL driver; callers then run headless.
#pragma once

#include <memory>
#include <string>

#include "engine/render/GlContext.h"

struct SDL_Window;

namespace engine {

class Window final : public GlContext {
public:
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, std::string& why);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool makeCurrent() override;
    bool hasWindow() const override { return true; }
    void present() override;

    // Size of the drawable in pixels.
    int width() const;
    int height() const;
    // SDL's id of the window, as its events name it.
    unsigned id() const;

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
