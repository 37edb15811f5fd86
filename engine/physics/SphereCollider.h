// A sphere collider of `radius` around `center`, in the transform's space; the largest
// scale axis scales the radius. The cheapest shape to collide and query.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return _center; }
    void setCenter(const Vector3& c) {
        _center = c;
        shapeChanged();
    }
    float radius() const { return _radius; }
    void setRadius(float r) {
        _radius = r;
        shapeChanged();
    }

    ShapeDesc describe() const override {
        ShapeDesc d;
        d.kind = ShapeKind::Sphere;
        d.center = _center;
        d.radius = _radius;
        return d;
    }

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace engine
