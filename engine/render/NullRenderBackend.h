// The back end for headless runs and tests: it draws nothing and records, per frame,
// what a real back end would be asked to draw (renderer, mesh, sub-mesh, material with
// its property overrides, matrix, layer) and the global shader values of that frame.
// Collecting a frame walks the world's objects and copies each draw: meant for tests and
// the headless demo, not for speed.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class World;
class MeshRenderer;
class Mesh;
class Material;

struct DrawCall {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    ShaderProperties overrides;  // the renderer's property block
    Matrix4x4 localToWorld{1.f};
    int layer = 0;
};

class NullRenderBackend {
public:
    // Records one frame: every live mesh renderer with a mesh and a material, in object
    // creation order, one draw per sub-mesh that has a material.
    void render(const World& world);

    std::size_t frameCount() const { return _frames; }
    const std::vector<DrawCall>& lastFrame() const { return _draws; }
    const ShaderProperties& lastGlobals() const { return _globals; }
    // Draws of the last frame by one renderer.
    std::vector<const DrawCall*> drawsOf(const MeshRenderer& renderer) const;

private:
    std::vector<DrawCall> _draws;
    ShaderProperties _globals;
    std::size_t _frames = 0;
};

}  // namespace engine
