// The OpenGL 3.3 core back end (functions loaded by libepoxy): draws each frame's cameras
// into a window or, off-screen, into framebuffer objects, with one code path for both
// (GlContext). Meshes are uploaded when first drawn and again when their version
// changes; programs are compiled on first use (GlShaders); textures are PNG resources
// loaded on first use, and one that does not load logs its path once and draws the
// material's colour. Render targets are colour texture plus depth framebuffers, read back
// as opaque RGBA rows from the top (a PNG of a read-back never comes out see-through).
// A target with anti-aliasing draws into a multisampled framebuffer (as many samples as
// asked, at most what the driver offers), resolved into its texture when read back.
// Opaque draws are ordered by program, material and mesh to spare state changes, blended
// ones back to front; a steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/RenderBackend.h"

namespace engine {

namespace GlShaders {
struct Source;
}

class GlRenderBackend final : public RenderBackend {
public:
    // What the last submitted frame cost the driver.
    struct Stats {
        int drawCalls = 0;
        int programChanges = 0;
        int meshBinds = 0;
        int textureBinds = 0;
        int stateChanges = 0;  // blend, depth write and culling switches and framebuffer binds
    };

    // A back end on the current context (which must outlive it), or null with `why` set
    // when the driver cannot run its shaders.
    static std::unique_ptr<GlRenderBackend> create(GlContext& context, std::string& why);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void submit(const RenderFrame& frame) override;
    bool readPixels(const RenderTexture& target, Image& out) override;
    // The screen as the last frame left it (the window's back buffer or the off-screen
    // screen); false before any screen camera has drawn.
    bool readScreen(Image& out);

    const Stats& lastStats() const { return _stats; }
    const std::string& renderer() const { return _rendererName; }

private:
    struct Program;
    struct GpuMesh;
    struct Target;
    struct Texture;
    struct Ordered;

    explicit GlRenderBackend(GlContext& context);
    Program* program(const std::string& shaderName);
    bool compile(Program& p);
    GpuMesh* upload(const Mesh& mesh);
    unsigned texture(const RenderFrame& frame, const std::string& name);
    unsigned upload(Texture& t, const Image& image, bool mipmaps);
    Target* target(std::uint64_t uid, int width, int height, int depthBits, int antiAliasing);
    bool read(Target& t, Image& out);
    void drawCamera(const RenderFrame& frame, const CameraView& camera);
    void draw(const RenderFrame& frame, const DrawItem& item, Program& p);
    void useProgram(Program& p, const RenderFrame& frame, const CameraView& camera);
    void setBlend(bool blend, bool twoSided);
    void releaseUnusedMeshes();

    GlContext& _context;
    std::string _rendererName;
    std::vector<std::unique_ptr<Program>> _programs;
    std::vector<std::string> _unknownShaders;  // warned about once each
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> _meshes;
    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<std::unique_ptr<Target>> _targets;
    std::vector<Ordered> _order;
    std::vector<float> _vertexStaging;
    std::vector<unsigned> _indexStaging;
    std::uint64_t _frame = 0;
    std::uint64_t _cameraSerial = 0;
    Program* _current = nullptr;
    unsigned _boundVao = 0;
    unsigned _boundTexture = 0;
    int _blend = -1, _twoSided = -1;  // unknown until first set
    bool _screenDrawn = false;
    int _screenSize[2] = {0, 0};  // of the window's framebuffer as last drawn
    int _maxSamples = 1;
    Stats _stats;
};

}  // namespace engine
