/*
 * Converts between world space, camera space and target pixels, and gathers the result into a view
 * for drawing. Everything is worked out on each call from the transform, the lens fields and the
 * target size, so a changed field takes effect at once. pixelRect() feeds aspect(), and both the
 * projection and cameraPoint() build on these, which keeps the two directions of conversion in
 * step.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"

namespace engine {

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width : Graphics::of(world()).screenWidth();
}

int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height : Graphics::of(world()).screenHeight();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    // The edges are clamped, not the size: x from -0.5 to 0.5 on a target 800 wide gives pixels 0
    // to 400.
    const float x0 = std::clamp(rect.xMin(), 0.f, 1.f), x1 = std::clamp(rect.xMax(), 0.f, 1.f);
    const float y0 = std::clamp(rect.yMin(), 0.f, 1.f), y1 = std::clamp(rect.yMax(), 0.f, 1.f);
    return Rect::minMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rect falls back to 1, so the projection never divides by a zero height.
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Unit scale is used so that a scaled object does not stretch what its camera sees.
    const Matrix4x4 cameraToWorld = trs(t.position(), t.rotation(), Vector3(1.f));
    // The flip comes after the inverse, in camera space: a point 5 units ahead ends up at z = -5.
    return scaling({1.f, 1.f, -1.f}) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

namespace {
// Normalised device coordinates (-1..1) of a screen point inside the pixel rect.
Vector2 toNdc(const Rect& r, const Vector3& p) {
    // Pixel 600 in a rect 800 wide starting at 0 gives 0.5; a rect without size gives the centre.
    return {r.width > 0.f ? (p.x - r.x) / r.width * 2.f - 1.f : 0.f,
            r.height > 0.f ? (p.y - r.y) / r.height * 2.f - 1.f : 0.f};
}
}  // namespace

// A screen point's spot in the camera's own frame (+z forward) at distance z in front:
// worked out from the lens directly, which keeps full float precision where inverting
// the projection loses it.
Vector3 Camera::cameraPoint(const Vector3& screenPoint, float z) const {
    const Vector2 ndc = toNdc(pixelRect(), screenPoint);
    const float a = aspect();
    if (orthographic) return {ndc.x * orthographicSize * a, ndc.y * orthographicSize, z};
    // Half the view's height at distance 1, so it grows with z: at 60 degrees and z = 10 the top
    // edge is about 5.77 up.
    const float h = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {ndc.x * h * a * z, ndc.y * h * z, z};
}

Ray Camera::screenPointToRay(const Vector3& screenPoint) const {
    const Transform& t = transform();
    const Vector3 onNear = cameraPoint(screenPoint, nearClipPlane);
    // Perspective rays fan out from the eye, so the near point doubles as the direction;
    // orthographic rays all run parallel to forward.
    const Vector3 direction = orthographic ? Vector3(0, 0, 1) : onNear;
    return Ray(t.position() + t.rotation() * onNear, t.rotation() * direction);
}

Vector3 Camera::worldToScreenPoint(const Vector3& worldPoint) const {
    const Vector4 viewPoint = worldToCameraMatrix() * Vector4(worldPoint, 1.f);
    const Vector4 clip = projectionMatrix() * viewPoint;
    const Rect r = pixelRect();
    // In perspective w is 0 for a point level with the camera, and the tiny value keeps the
    // division finite.
    const float w = clip.w != 0.f ? clip.w : 1e-20f;
    return {r.x + (clip.x / w + 1.f) * 0.5f * r.width, r.y + (clip.y / w + 1.f) * 0.5f * r.height, -viewPoint.z};
}

Vector3 Camera::screenToWorldPoint(const Vector3& screenPoint) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * cameraPoint(screenPoint, screenPoint.z);
}

void Camera::render() { Graphics::of(world()).render(*this); }

CameraView Camera::view() const {
    CameraView v;
    v.worldToCamera = worldToCameraMatrix();
    v.projection = projectionMatrix();
    v.position = transform().position();
    v.cullingMask = cullingMask;
    v.clearFlags = clearFlags;
    v.background = backgroundColor;
    // The view holds a plain pointer to the target and to this camera, so it must not outlive
    // either.
    v.target = targetTexture.get();
    v.viewport = pixelRect();
    v.source = this;
    return v;
}

void Camera::engineEnabled() { Graphics::of(world()).cameraLive(*this); }
void Camera::engineDisabled() { Graphics::of(world()).cameraGone(*this); }

}  // namespace engine
