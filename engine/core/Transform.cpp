/*
 * Maintains the transform tree and a lazily computed world pose for each node. Setters store local
 * values, converting world input through the parent first, and then call markDirty, which flags
 * the subtree. Readers go through update, which rebuilds dirty ancestors from the top down. Both
 * rely on one invariant: below a dirty transform everything is dirty, so a clean one can trust its
 * cache without looking at its parents. Sibling order lives in the parent's child list, or in the
 * world's root list for a root.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"

namespace engine {

namespace {
// A parent scale of zero leaves the value undivided: 6 over 2 gives 3, but 6 over 0 stays 6.
float safeDivide(float a, float b) { return b == 0.0f ? a : a / b; }
}  // namespace

void Transform::markDirty() {
    // The world's version rises even when this transform is already dirty, while the stamp changes
    // only on the step from clean to dirty.
    const std::uint64_t v = world().bumpTransformVersion();
    // A dirty transform has only dirty descendants (reading one cleans its ancestors), so
    // the walk stops at the first that is dirty already.
    struct Walk {
        static void run(Transform& t, std::uint64_t v) {
            if (t._dirty) return;
            t._dirty = true;
            t._stamp = v;
            for (Transform* c : t._children) run(*c, v);
        }
    };
    if (!_dirty) Walk::run(*this, v);
}

void Transform::update() const {
    if (!_dirty) return;
    const Matrix4x4 local = trs(_localPosition, _localRotation, _localScale);
    if (_parent) {
        // The parent must be current before its matrix is used. The recursion ends at the first
        // clean ancestor or at the root.
        _parent->update();
        _worldRotation = _parent->_worldRotation * _localRotation;
        _world = _parent->_world * local;
    } else {
        _worldRotation = _localRotation;
        _world = local;
    }
    _dirty = false;
}

void Transform::setLocalPosition(const Vector3& p) {
    _localPosition = p;
    markDirty();
}
void Transform::setLocalRotation(const Quaternion& q) {
    _localRotation = q;
    markDirty();
}
void Transform::setLocalScale(const Vector3& s) {
    _localScale = s;
    markDirty();
}
void Transform::setLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    _localPosition = p;
    _localRotation = q;
    markDirty();
}

Vector3 Transform::position() const {
    update();
    return Vector3(_world[3]);
}

Quaternion Transform::rotation() const {
    update();
    return _worldRotation;
}

Vector3 Transform::lossyScale() const {
    update();
    // Undo the world rotation; what is left on the diagonal is the scale.
    const glm::mat3 rs = glm::mat3(_world);
    // For a root scaled (2, 1, 1) and turned 90 degrees about z, the matrix holds the 2 off the
    // diagonal; the conjugate turns it back to s[0][0]. Skew leaves off-diagonal terms, which are
    // dropped.
    const glm::mat3 s = glm::mat3_cast(glm::conjugate(_worldRotation)) * rs;
    return {s[0][0], s[1][1], s[2][2]};
}

void Transform::setPosition(const Vector3& p) {
    // With an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored
    // as (2, 0, 0).
    _localPosition = _parent ? _parent->inverseTransformPoint(p) : p;
    markDirty();
}

void Transform::setRotation(const Quaternion& q) {
    // Solves world = parent * local for local, matching the product order in update.
    _localRotation = _parent ? glm::inverse(_parent->rotation()) * q : q;
    markDirty();
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (_parent) {
        _localPosition = _parent->inverseTransformPoint(p);
        _localRotation = glm::inverse(_parent->rotation()) * q;
    } else {
        _localPosition = p;
        _localRotation = q;
    }
    markDirty();
}

Vector3 Transform::eulerAngles() const { return engine::eulerAngles(rotation()); }
Vector3 Transform::localEulerAngles() const { return engine::eulerAngles(_localRotation); }
void Transform::setEulerAngles(const Vector3& degrees) { setRotation(euler(degrees)); }
void Transform::setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(euler(degrees)); }

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation is kept.
    if (glm::dot(direction, direction) < 1e-10f) return;
    setRotation(lookRotation(direction, worldUp));
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

const Matrix4x4& Transform::localToWorldMatrix() const {
    update();
    return _world;
}

// The inverse is not cached: each call, and so each inverseTransformPoint, inverts the matrix
// again.
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::transformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::transformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::inverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
// Cutting the matrix to 3x3 drops the translation, so only rotation and scale act on the vector.
Vector3 Transform::transformVector(const Vector3& v) const { return glm::mat3(localToWorldMatrix()) * v; }
Vector3 Transform::inverseTransformVector(const Vector3& v) const {
    return glm::inverse(glm::mat3(localToWorldMatrix())) * v;
}

std::vector<Transform*>& Transform::siblings() const {
    return _parent ? _parent->_children : object().world()._roots;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // isChildOf also counts the transform itself, so this refuses self-parenting as well as
    // cycles.
    if (parent && (&parent->world() != &world() || parent->isChildOf(*this))) {
        log::error("[Transform] cannot parent \"" + name() + "\" under \"" + parent->name() +
                   "\": it is in another world or below it");
        return;
    }
    Vector3 p{}, s{};
    Quaternion q{};
    // The world pose has to be read before relinking; afterwards a dirty transform would be
    // computed under the new parent.
    if (worldPositionStays) {
        p = position();
        q = rotation();
        s = lossyScale();
    }
    // siblings() depends on _parent, so the old list is fetched before the pointer changes and the
    // new one after.
    std::vector<Transform*>& from = siblings();
    from.erase(std::find(from.begin(), from.end(), this));
    _parent = parent;
    siblings().push_back(this);
    if (worldPositionStays) {
        if (parent) {
            const Vector3 ps = parent->lossyScale();
            _localPosition = parent->inverseTransformPoint(p);
            _localRotation = glm::inverse(parent->rotation()) * q;
            _localScale = {safeDivide(s.x, ps.x), safeDivide(s.y, ps.y), safeDivide(s.z, ps.z)};
        } else {
            _localPosition = p;
            _localRotation = q;
            _localScale = s;
        }
    }
    // The cached pose belongs to the old parent: force the walk even if already dirty.
    _dirty = false;
    // Descendants that are already dirty need no visit, since they will read through the new
    // parent anyway.
    markDirty();
    // Runs last, so callbacks find the hierarchy and local pose already in their new state.
    object().refreshActive();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::siblingIndex() const {
    const std::vector<Transform*>& list = siblings();
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    std::vector<Transform*>& list = siblings();
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts places after removal. In [A, B, C], moving A to 1 gives [B, A, C];
    // setAsLastSibling passes 3, clamped to 2, giving [B, C, A].
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::setAsLastSibling() { setSiblingIndex(siblings().size()); }

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "/A/B" both mean "A/B"; a path with no names at
        // all ends as null.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* c : at->_children)
            if (c->name() == part) {
                // The first match in sibling order wins and there is no backtracking: if two
                // children are called A and only the second holds B, "A/B" yields null.
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

}  // namespace engine
