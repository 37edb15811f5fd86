// An OpenGL 3.3 core context the GL back end draws with: a desktop window's (Window) or
// an off-screen one (OffscreenContext). The back end draws the same way into both; it only
// asks whether the context has a window framebuffer for the screen cameras. Off-screen
// contexts have none, so the back end keeps a framebuffer of its own as the screen.
#pragma once

namespace engine {

class GlContext {
public:
    virtual ~GlContext() = default;
    // Makes this context current on the calling thread; false when it cannot be.
    virtual bool makeCurrent() = 0;
    // True for a window: screen cameras draw into framebuffer 0.
    virtual bool hasWindow() const = 0;
    // Shows what was drawn (a window swaps its buffers; off-screen does nothing).
    virtual void present() {}
};

}  // namespace engine
