/*
 * Keeps lists of the live renderers, cameras and lights and turns them into one frame for the back
 * end. Both render() overloads first gather draws and lights with collectScene(), then fill
 * _views, then call submit(), which reads those members; that order matters. The lists hold plain
 * pointers, so a component must report gone before it is destroyed.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

Graphics& Graphics::of(World& world) {
    // Looks for an existing instance first, so repeated calls share the lists and settings of one
    // Graphics per world.
    if (Graphics* g = world.findFixedStepSystem<Graphics>()) return *g;
    return static_cast<Graphics&>(world.adoptFixedStepSystem(std::make_unique<Graphics>(world)));
}

Graphics::Graphics(World& world) : _world(world) {}

// The world frees its systems after its objects, so every component has reported gone.
Graphics::~Graphics() = default;

void Graphics::setScreenSize(int width, int height) {
    // A size of 0, as a minimised window may report, becomes 1, so neither dimension is ever zero.
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

void Graphics::rendererLive(Renderer& r) {
    // The renderer remembers its own index, which lets rendererGone() remove it without a search.
    r._graphicsSlot = _renderers.size();
    _renderers.push_back(&r);
}

void Graphics::rendererGone(Renderer& r) {
    const std::size_t slot = r._graphicsSlot;
    // Ignores a renderer that is not at its recorded slot, such as one reported gone twice.
    if (slot >= _renderers.size() || _renderers[slot] != &r) return;
    // The last renderer fills the gap and takes over its slot: removing A from A, B, C leaves C, B
    // with C at slot 0. Draw items are therefore not kept in the order renderers went live.
    _renderers[slot] = _renderers.back();
    _renderers[slot]->_graphicsSlot = slot;
    _renderers.pop_back();
}

void Graphics::cameraLive(Camera& c) { _liveCameras.push_back(&c); }
// Erasing keeps the order of the remaining cameras, which render() relies on for equal depths;
// swapping in the last one would break that.
void Graphics::cameraGone(Camera& c) { std::erase(_liveCameras, &c); }
void Graphics::lightLive(Light& l) { _liveLights.push_back(&l); }
void Graphics::lightGone(Light& l) { std::erase(_liveLights, &l); }

// Draw items borrow the mesh, material and skin, so these must stay valid until submit() has run.
void Graphics::collectScene() {
    _draws.clear();
    for (Renderer* r : _renderers) {
        const Mesh* mesh = r->meshToDraw();
        if (!mesh || mesh->vertexCount() == 0) continue;
        const auto& mats = r->sharedMaterials();
        const Matrix4x4 matrix = r->matrixToDraw();
        const std::span<const Matrix4x4> skin = r->skinToDraw();
        const ShaderProperties* block = r->blockToDraw();
        const int layer = r->object().layer();
        const bool cameraFacing = r->cameraFacingToDraw();
        // Sub-mesh i takes material i; extra materials draw the last sub-mesh again.
        const int slots = std::max(mesh->subMeshCount(), static_cast<int>(mats.size()));
        // With 2 sub-meshes and 3 materials, slots 0, 1 and 2 draw sub-meshes 0, 1 and 1. With 3
        // sub-meshes and 1 material only the first is drawn, as a slot without a material is
        // skipped.
        for (int i = 0; i < slots; ++i) {
            if (i >= static_cast<int>(mats.size()) || !mats[static_cast<std::size_t>(i)]) continue;
            DrawItem& d = _draws.emplace_back();
            d.mesh = mesh;
            d.subMesh = std::min(i, mesh->subMeshCount() - 1);
            d.material = mats[static_cast<std::size_t>(i)].get();
            d.block = block;
            d.localToWorld = matrix;
            d.layer = layer;
            d.skin = skin;
            d.cameraFacing = cameraFacing;
            d.source = r;
        }
    }
    _lights.clear();
    for (const Light* l : _liveLights)
        if (l->type == LightType::Directional)
            _lights.push_back({l->transform().forward(), l->color, l->intensity});
}

void Graphics::submit() {
    RenderFrame frame;
    frame.cameras = _views;
    frame.draws = _draws;
    frame.lights = _lights;
    frame.settings = _settings;
    frame.globals = &Shader::globalValues();
    // Without a font library in the world's services the frame keeps its default textures.
    if (const FontLibrary* fonts = _world.services().find<FontLibrary>()) frame.textures = fonts->textures();
    frame.screenWidth = _screenWidth;
    frame.screenHeight = _screenHeight;
    _backend->submit(frame);
    ++_frames;
}

void Graphics::render() {
    collectScene();
    // Cameras into textures first, then the screen's; each group by depth, ties in the
    // order the cameras went live.
    // An insertion sort: stable, and it needs no buffer (std::stable_sort may allocate).
    const auto before = [](const Camera* a, const Camera* b) {
        // Textures come first whatever their depth, so a screen camera can show what was drawn
        // into them in the same frame.
        const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    };
    _cameraOrder.assign(_liveCameras.begin(), _liveCameras.end());
    for (std::size_t i = 1; i < _cameraOrder.size(); ++i)
        for (std::size_t j = i; j > 0 && before(_cameraOrder[j], _cameraOrder[j - 1]); --j)
            std::swap(_cameraOrder[j], _cameraOrder[j - 1]);
    _views.clear();
    for (const Camera* c : _cameraOrder) _views.push_back(c->view());
    submit();
}

// Collects the whole scene again, so changes since the last frame are seen, and counts as a frame
// in _frames too.
void Graphics::render(const Camera& camera) {
    collectScene();
    _views.clear();
    _views.push_back(camera.view());
    submit();
}

}  // namespace engine
