// What a render back end is handed each frame: the cameras, the draw items, the lights,
// the scene's ambient light and fog and the global shader values, as plain data. Nothing
// here refers to a scene object: back ends see meshes, materials and matrices only, so
// they can be tested, replaced and run apart from the scene. Spans and pointers are valid
// for the duration of the submit call.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Mesh;
class Material;

// One sub-mesh drawn with one material.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const ShaderProperties* block = nullptr;  // the renderer's property block; null when it has none
    Matrix4x4 localToWorld{1.f};
    int layer = 0;                             // drawn by the cameras whose culling mask has this bit
    std::span<const Matrix4x4> skin;           // skinned meshes: bone matrices (bone to world times bind pose)
    bool cameraFacing = false;                 // a view-aligned line (see LineRenderer): widened toward each camera
    const void* source = nullptr;              // the component that asked, for tests; never dereferenced
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// One camera's view, drawn in the order the frame lists them.
struct CameraView {
    Matrix4x4 worldToCamera{1.f};  // camera space looks down -z (the OpenGL convention)
    Matrix4x4 projection{1.f};     // camera space to clip space, depth -1..1
    Vector3 position{0.f};
    std::uint32_t cullingMask = ~0u;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background{0, 0, 0, 1};
    const RenderTexture* target = nullptr;  // null: the screen
    Rect viewport;                          // in pixels of the target
    const void* source = nullptr;           // the camera component, for tests; never dereferenced

    bool sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }
};

// A directional light: it shines along `direction` (a unit vector).
struct DirectionalLight {
    Vector3 direction{0.f, 0.f, 1.f};
    Color color{1, 1, 1, 1};
    float intensity = 1.f;
};

// A texture made while the game runs (a glyph atlas page), drawn from by materials that
// name it; `version` changes whenever its pixels do.
struct RuntimeTexture {
    std::string name;
    Image image;
    std::uint64_t version = 0;
};

struct RenderFrame {
    std::span<const CameraView> cameras;
    std::span<const DrawItem> draws;
    std::span<const DirectionalLight> lights;
    RenderSettings settings;
    const ShaderProperties* globals = nullptr;  // the global shader values
    std::span<const RuntimeTexture* const> textures;  // looked up by name before resources
    int screenWidth = 0;
    int screenHeight = 0;
};

}  // namespace engine
