// An off-screen OpenGL 3.3 core context on EGL with Mesa's surfaceless platform: no
// display, no window system, a software rasteriser where there is no GPU (CI). Everything
// is drawn into framebuffer objects. Creating one fails (null, with the reason) where EGL
// or a GL 3.3 driver is missing; callers then run without pictures.
#pragma once

#include <memory>
#include <string>

#include "engine/render/GlContext.h"

namespace engine {

class OffscreenContext final : public GlContext {
public:
    // A current context, or null with `why` set.
    static std::unique_ptr<OffscreenContext> create(std::string& why);
    ~OffscreenContext() override;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool makeCurrent() override;
    bool hasWindow() const override { return false; }

private:
    OffscreenContext() = default;
    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
