// The rendering of one world: made on first use (Graphics::of) and owned by the world,
// like its physics. Live renderers, cameras and lights report here; once per frame,
// after the after-frame callbacks and before the end-of-frame waits, it collects them
// into a RenderFrame (plain data: camera views, draw items, lights, ambient and fog,
// global shader values) and submits that to its back end. The back end is the recording
// null back end until the host hands it another. Collecting walks only the live
// renderers and reuses its buffers: a steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FixedStepSystem.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class World;
class Renderer;
class Camera;
class Light;

class Graphics final : public FixedStepSystem {
public:
    static constexpr int kDefaultScreenWidth = 1280;
    static constexpr int kDefaultScreenHeight = 720;

    // The world's graphics, made (and handed to the world) on first use.
    static Graphics& of(World& world);

    explicit Graphics(World& world);
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    World& world() const { return _world; }
    RenderSettings& settings() { return _settings; }

    // Where frames go; not owned. Null puts the recording null back end back.
    void setBackend(RenderBackend* backend) { _backend = backend ? backend : &_null; }
    RenderBackend& backend() const { return *_backend; }
    NullRenderBackend& nullBackend() { return _null; }

    // The screen cameras without a target draw to: the window's size, or a fixed
    // headless size until a window sets it.
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void setScreenSize(int width, int height);

    // Collects and submits one frame now: every live camera (those with a target first,
    // then by depth) and every live renderer. The world calls this once per frame.
    void render();
    // Renders one camera once into its target, live or not (a screenshot camera that
    // stays switched off).
    void render(const Camera& camera);
    // The target's pixels as the back end last drew them; false when it never drew there.
    bool readPixels(const RenderTexture& target, Image& out) { return _backend->readPixels(target, out); }

    std::uint64_t frameCount() const { return _frames; }

    void fixedStep(float) override {}
    void beforeEndOfFrame() override { render(); }

    // --- engine internal: components report here ---
    void rendererLive(Renderer& r);
    void rendererGone(Renderer& r);
    void cameraLive(Camera& c);
    void cameraGone(Camera& c);
    void lightLive(Light& l);
    void lightGone(Light& l);

private:
    void collectScene();
    void submit();

    World& _world;
    RenderSettings _settings;
    NullRenderBackend _null;
    RenderBackend* _backend = &_null;
    int _screenWidth = kDefaultScreenWidth;
    int _screenHeight = kDefaultScreenHeight;
    std::uint64_t _frames = 0;

    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _liveCameras;
    std::vector<Light*> _liveLights;
    // Frame buffers, reused.
    std::vector<const Camera*> _cameraOrder;
    std::vector<CameraView> _views;
    std::vector<DrawItem> _draws;
    std::vector<DirectionalLight> _lights;
};

}  // namespace engine
