/*
 * Eases a model bone toward stored targets. The Update calls only store a target; the Set and Lerp
 * calls move the bone, so the target has to be updated first. Position is eased in world space,
 * rotation in the parent's space.
 */
#include "input/LerpedTransform.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace {
// At a rate of 8, a 0.02 s frame covers 0.16 of the way; a 0.2 s frame would give 1.6 and is
// clamped to 1, so the bone cannot overshoot.
float fraction(float lerpFactor, float frameTime) { return std::clamp(frameTime * lerpFactor, 0.f, 1.f); }
}  // namespace

void LerpedTransform::UpdateRotRelativeToModel(const engine::Quaternion& rot) {
    engine::Transform* t = Transform.get();
    const engine::Transform* parent = t ? t->parent() : nullptr;
    // Divides out the parent's present rotation; without a parent, local and world rotation are
    // the same.
    _targetLocalRot = parent ? glm::inverse(parent->rotation()) * rot : rot;
}

void LerpedTransform::UpdateRot(const engine::Quaternion& rot, const engine::Quaternion& parentRot) {
    _targetLocalRot = glm::inverse(parentRot) * rot;
}

void LerpedTransform::SetPos() {
    if (engine::Transform* t = Transform.get()) t->setPosition(_targetPos);
}

void LerpedTransform::SetRot() {
    if (engine::Transform* t = Transform.get()) t->setLocalRotation(_targetLocalRot);
}

void LerpedTransform::LerpPos(float lerpFactor, bool lerp, float frameTime) {
    engine::Transform* t = Transform.get();
    if (!t) return;
    if (!lerp) return SetPos();
    const engine::Vector3 p = t->position();
    t->setPosition(p + (_targetPos - p) * fraction(lerpFactor, frameTime));
}

void LerpedTransform::LerpRot(float lerpFactor, bool lerp, float frameTime) {
    engine::Transform* t = Transform.get();
    if (!t) return;
    if (!lerp) return SetRot();
    const engine::Quaternion from = t->localRotation();
    // The shorter way round: q and -q are the same rotation.
    const engine::Quaternion to = glm::dot(from, _targetLocalRot) < 0.f ? -_targetLocalRot : _targetLocalRot;
    const float s = fraction(lerpFactor, frameTime);
    // Blending component by component shortens the quaternion, so it is brought back to unit
    // length.
    t->setLocalRotation(glm::normalize(from * (1.f - s) + to * s));
}
