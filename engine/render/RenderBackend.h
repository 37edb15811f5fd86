// The seam between the scene and whatever draws it. Graphics collects a RenderFrame from
// the world and submits it; a back end draws it (OpenGL) or records it (the null back
// end). A back end never sees a scene object.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws every camera of the frame, in order, each into its target.
    virtual void submit(const RenderFrame& frame) = 0;
    // The pixels of a render target as the last frame that drew into it left them; false
    // (and `out` untouched) when the back end has never drawn into it.
    virtual bool readPixels(const RenderTexture& target, Image& out) = 0;
};

}  // namespace engine
