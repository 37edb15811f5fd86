// A camera: where the scene is seen from (its object's transform, looking along +z),
// with a perspective or orthographic lens, a culling mask of the layers it draws, how it
// clears its target first, and the target itself (the screen when none). Works headless:
// the lens maths and the screen conversions need no back end, and the screen size comes
// from Graphics (the window's size, or the headless default).
// Screen points are in pixels from the bottom-left corner of the target; a screen
// point's z is the distance in front of the camera in world units.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units
    float fieldOfView = 60.f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    std::uint32_t cullingMask = ~0u;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.f};
    float depth = 0.f;       // cameras draw in increasing depth
    Rect rect{0, 0, 1, 1};   // part of the target drawn into, 0..1 of its size
    RenderTexturePtr targetTexture;

    // Size of the target (or the screen) in pixels.
    int targetWidth() const;
    int targetHeight() const;
    // The part of the target drawn into, in pixels.
    Rect pixelRect() const;
    float aspect() const;

    // World to camera space (camera space looks down -z, so the engine's left-handed
    // world becomes the usual right-handed view space).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // The ray from the near plane through a screen point (x, y in pixels; z unused).
    Ray screenPointToRay(const Vector3& screenPoint) const;
    // Pixels from the bottom-left of the target, z the distance in front of the camera.
    Vector3 worldToScreenPoint(const Vector3& worldPoint) const;
    // The world point at a screen point's x, y and at its z in front of the camera.
    Vector3 screenToWorldPoint(const Vector3& screenPoint) const;

    // Renders this camera once into its target now, whether it is enabled or not.
    void render();

    // What the back end is handed for this camera.
    CameraView view() const;

protected:
    void engineEnabled() override;
    void engineDisabled() override;

private:
    Vector3 cameraPoint(const Vector3& screenPoint, float z) const;
};

}  // namespace engine
