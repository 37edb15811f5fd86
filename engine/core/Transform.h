// Where a scene object is: local position, rotation and scale under an optional parent,
// the world pose derived from them, and the hierarchy itself (children in sibling order).
// The world matrix is cached and rebuilt on first read after a change; every change bumps
// the world's transform version and this transform's change stamp so engine systems can
// sync what moved. Reading a pose after a change costs one matrix product per dirty level.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class Transform final : public Component {
public:
    Transform() = default;

    // Local pose, relative to the parent (or the world for a root).
    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    void setLocalPosition(const Vector3& p);
    void setLocalRotation(const Quaternion& q);
    void setLocalScale(const Vector3& s);
    void setLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    // The world scale as well as a (possibly skewed) matrix can say it.
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    // Euler angles in degrees (applied z, x, y), read back in [0, 360).
    Vector3 eulerAngles() const;
    Vector3 localEulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    void setLocalEulerAngles(const Vector3& degrees);
    // Turns forward (+z) towards a world point, up leaning towards `worldUp`.
    void lookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    Vector3 forward() const;  // +z of this transform in world space
    Vector3 right() const;    // +x
    Vector3 up() const;       // +y

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Point (position, rotation and scale), direction (rotation only) and vector
    // (rotation and scale) conversions between local and world space.
    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 transformDirection(const Vector3& d) const;
    Vector3 inverseTransformDirection(const Vector3& d) const;
    Vector3 transformVector(const Vector3& v) const;
    Vector3 inverseTransformVector(const Vector3& v) const;

    // Hierarchy. A parent in another world, or a descendant of this one, is refused.
    Transform* parent() const { return _parent; }
    // Keeps the world pose unless `worldPositionStays` is false (then keeps the local pose).
    // Runs enable or disable callbacks when that changes whether the object is active.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    std::size_t childCount() const { return _children.size(); }
    Transform* child(std::size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    bool isChildOf(const Transform& ancestor) const;  // true for itself too
    // Position among the parent's children (or among the world's roots).
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);  // clamped to the last place
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Child by name, or by path of names ("Parent/TipAnchors/Grip"); inactive ones
    // included; null when missing.
    Transform* find(std::string_view path) const;

    // Bumped on every change of this transform's world pose (own or inherited) after its
    // pose was last read; compare with a stored stamp, then read the pose.
    std::uint64_t changeStamp() const { return _stamp; }

private:
    friend class SceneObject;
    friend class World;
    void markDirty();
    void update() const;
    std::vector<Transform*>& siblings() const;

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable Matrix4x4 _world{1.0f};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable bool _dirty = true;
    std::uint64_t _stamp = 1;
};

}  // namespace engine
