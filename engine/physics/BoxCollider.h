// A box collider: `size` on each axis around `center`, both in the transform's space
// (scaled by it). Box against box contacts are exact; the cheapest solid shape after
// the sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return _center; }
    void setCenter(const Vector3& c) {
        _center = c;
        shapeChanged();
    }
    const Vector3& size() const { return _size; }
    void setSize(const Vector3& s) {
        _size = s;
        shapeChanged();
    }

    ShapeDesc describe() const override {
        ShapeDesc d;
        d.kind = ShapeKind::Box;
        d.center = _center;
        d.size = _size;
        return d;
    }

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

}  // namespace engine
