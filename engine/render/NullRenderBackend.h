// The back end for headless runs and tests: it draws nothing and records the last frame
// it was handed (cameras, draw items, lights, ambient and fog, global shader values), so
// tests read back what a real back end would have drawn. Recording reuses its buffers:
// once they have grown to the scene, a frame allocates nothing. Read-back gives a picture
// of the target's size in the clear colour of the last camera that drew into it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    void submit(const RenderFrame& frame) override;
    bool readPixels(const RenderTexture& target, Image& out) override;

    std::size_t frameCount() const { return _frames; }
    const std::vector<DrawItem>& lastFrame() const { return _draws; }
    const std::vector<CameraView>& lastCameras() const { return _cameras; }
    const std::vector<DirectionalLight>& lastLights() const { return _lights; }
    const RenderSettings& lastSettings() const { return _settings; }
    const ShaderProperties& lastGlobals() const { return _globals; }
    // Draws of the last frame asked for by one component (a renderer).
    std::vector<const DrawItem*> drawsOf(const void* source) const;
    // Draws of the last frame that a camera of it sees (its culling mask has their layer).
    std::vector<const DrawItem*> drawsSeenBy(const CameraView& camera) const;

private:
    std::vector<DrawItem> _draws;
    std::vector<CameraView> _cameras;
    std::vector<DirectionalLight> _lights;
    RenderSettings _settings;
    ShaderProperties _globals;
    struct Cleared {
        std::uint64_t target;
        int width, height;
        Color color;
    };
    std::vector<Cleared> _cleared;  // per render target: the last clear colour drawn into it
    std::size_t _frames = 0;
};

}  // namespace engine
