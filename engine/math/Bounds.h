// An axis-aligned box stored as centre and extents (half the size). Plain data:
// Bounds{centre, extents}; fromCenterSize and fromMinMax build it from the other forms.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/math/VectorMath.h"

namespace engine {

struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};

    static Bounds fromCenterSize(const Vector3& c, const Vector3& size) { return {c, size * 0.5f}; }
    static Bounds fromMinMax(const Vector3& mn, const Vector3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void setSize(const Vector3& s) { extents = s * 0.5f; }
    void setMinMax(const Vector3& mn, const Vector3& mx) { *this = fromMinMax(mn, mx); }

    // Grows to hold the point (or the other box).
    void encapsulate(const Vector3& p) { setMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void encapsulate(const Bounds& b) {
        encapsulate(b.center - b.extents);
        encapsulate(b.center + b.extents);
    }
    // Grows the size by `amount` on every axis (extents by half of it).
    void expand(float amount) { extents += Vector3(amount * 0.5f); }
    void expand(const Vector3& amount) { extents += amount * 0.5f; }

    // Inside or on the surface.
    bool contains(const Vector3& p) const {
        const Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Overlapping or touching.
    bool intersects(const Bounds& b) const {
        const Vector3 mn = min(), mx = max(), bmn = b.min(), bmx = b.max();
        return mn.x <= bmx.x && mx.x >= bmn.x && mn.y <= bmx.y && mx.y >= bmn.y && mn.z <= bmx.z && mx.z >= bmn.z;
    }
    // The point itself when inside, else the nearest point on the surface.
    Vector3 closestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }
    float sqrDistance(const Vector3& p) const { return sqrMagnitude(closestPoint(p) - p); }

    // Slab test; `distance` is where the ray enters (0 when it starts inside).
    bool intersectRay(const Ray& ray, float& distance) const {
        const Vector3 mn = min(), mx = max();
        float tmin = 0.f, tmax = kInfinity;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(ray.direction[i]) < 1e-12f) {
                if (ray.origin[i] < mn[i] || ray.origin[i] > mx[i]) return false;
                continue;
            }
            const float inv = 1.f / ray.direction[i];
            float t1 = (mn[i] - ray.origin[i]) * inv, t2 = (mx[i] - ray.origin[i]) * inv;
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        distance = tmin;
        return true;
    }
    bool intersectRay(const Ray& ray) const {
        float d;
        return intersectRay(ray, d);
    }

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return equal(a.center, b.center) && equal(a.extents, b.extents);
    }
};

}  // namespace engine
