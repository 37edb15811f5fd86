// The base of the collider components (box, sphere, capsule, mesh). A collider with a live
// Rigidbody on its object or a parent is part of that body (solid ones form its compound
// shape, triggers ride along); without one it is static and follows its transform. A
// trigger reports enter, stay and exit instead of colliding. Disabling a collider or
// deactivating its object ends its contacts with exit calls. Price: one Bullet object
// (static or trigger) or one compound child per collider.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class Physics;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return _trigger; }
    void setTrigger(bool trigger);

    // The body this collider is part of, or null when static.
    Rigidbody* attachedRigidbody() const;

    // World-space bounds of the shape where its transform is now; empty (all zero) while
    // the collider is not live.
    Bounds bounds() const;
    // The point of the shape nearest to `point`, where its transform is now (the point
    // itself when inside). Meshes answer the nearest point of their surface.
    Vector3 closestPoint(const Vector3& point) const;

    // The shape as the world has it now.
    WorldShape worldShape() const;

protected:
    // The shape the server builds: kind, size and centre in the transform's space.
    virtual ShapeDesc describe() const = 0;

    Collider() = default;
    // Subclasses call this after changing a dimension.
    void shapeChanged();

    void engineEnabled() override;
    void engineDisabled() override;
    void engineDestroyed() override;

private:
    friend class Physics;

    Physics* _physics = nullptr;
    ColliderId _slot;
    Rigidbody* _body = nullptr;  // as last synced; kept while its last exits are sent
    bool _trigger = false;
    bool _live = false;
    std::uint64_t _stamp = 0;
    int _layer = -1;
    Vector3 _scale{1.0f};
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
