// A capsule collider: two half spheres of `radius` joined by a cylinder, `height` from end
// to end along `direction` (0 x, 1 y, 2 z), around `center`, in the transform's space.
// A height below twice the radius makes a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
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
    float height() const { return _height; }
    void setHeight(float h) {
        _height = h;
        shapeChanged();
    }
    int direction() const { return _direction; }
    void setDirection(int axis) {
        _direction = axis < 0 || axis > 2 ? 1 : axis;
        shapeChanged();
    }

    ShapeDesc describe() const override {
        ShapeDesc d;
        d.kind = ShapeKind::Capsule;
        d.center = _center;
        d.radius = _radius;
        d.height = _height;
        d.axis = _direction;
        return d;
    }

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
