// An infinite plane: unit normal and signed distance, with dot(normal, p) + distance = 0
// for every point p on it.
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/VectorMath.h"

namespace engine {

struct Plane {
    Vector3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;

    Plane() = default;
    Plane(const Vector3& n, float d) : normal(normalized(n)), distance(d) {}
    Plane(const Vector3& n, const Vector3& point) : normal(normalized(n)), distance(-glm::dot(normal, point)) {}
    // Through three points; the normal follows (b - a) x (c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : normal(normalized(glm::cross(b - a, c - a))), distance(-glm::dot(normal, a)) {}

    float getDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    bool getSide(const Vector3& p) const { return getDistanceToPoint(p) > 0.f; }
    bool sameSide(const Vector3& a, const Vector3& b) const {
        const float da = getDistanceToPoint(a), db = getDistanceToPoint(b);
        return (da > 0.f && db > 0.f) || (da <= 0.f && db <= 0.f);
    }
    Vector3 closestPointOnPlane(const Vector3& p) const { return p - normal * getDistanceToPoint(p); }
    Plane flipped() const { return Plane(-normal, -distance); }

    // True when the ray hits the front or back in front of its origin; `enter` is the
    // distance along the ray (negative when the plane lies behind, 0 when parallel).
    bool raycast(const Ray& ray, float& enter) const {
        const float vdot = glm::dot(ray.direction, normal);
        const float ndot = -glm::dot(ray.origin, normal) - distance;
        if (approximately(vdot, 0.f)) {
            enter = 0.f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.f;
    }
};

}  // namespace engine
