/*
 * Eases a transform's rotation towards a goal chosen by `_target`, which the control's state or
 * SetTarget sets and onFrame reads. TurnTowards does the turning and CorrectTo eases the separate
 * correction angle; both close a share of the gap per frame and snap at the end.
 */
#include "ui/effects/FollowEffect.h"

#include <cmath>

#include "core/framework/SceneFinder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace {
constexpr float kSnapDegrees = 5.f;
}

bool FollowEffect::TurnTowards(const engine::Quaternion& wanted, bool local) {
    engine::Transform& t = *lookTransform;
    const engine::Quaternion current = local ? t.localRotation() : t.rotation();
    const bool close = engine::angle(current, wanted) <= kSnapDegrees;
    // Each step covers 5 * deltaTime of what remains: at 0.02 s and 40 degrees off, a tenth, or 4
    // degrees. Steps shrink with the gap, so the snap is what finishes the turn.
    const engine::Quaternion next = close ? wanted : engine::slerp(current, wanted, 5.f * world().clock().deltaTime());
    if (local) t.setLocalRotation(next);
    else t.setRotation(next);
    return close;
}

void FollowEffect::CorrectTo(float x) {
    if (!angleCorrection) return;
    engine::Vector3 e = angleCorrection->localEulerAngles();
    // Brings the angle to the signed range of the goals: 350 becomes -10.
    float current = e.x > 180.f ? e.x - 360.f : e.x;
    // From 170 to -90 the plain difference is -260; the remainder gives 100, the shorter turn.
    float gap = std::remainder(x - current, 360.f);  // the shorter way round
    if (std::fabs(x - current) > kSnapDegrees) current += gap * engine::clamp01(5.f * world().clock().deltaTime());
    else current = x;
    e.x = current;
    angleCorrection->setLocalEulerAngles(e);
}

void FollowEffect::onFrame() {
    if (!lookTransform) return;
    switch (_target) {
        case FollowTarget::player:
        case FollowTarget::playerX: {
            const SceneFinder* finder = SceneFinder::I();
            const engine::SceneObject* head = finder ? finder->oculusHead().get() : nullptr;
            if (head) {
                // Points from the head to the transform, so forward ends up facing away from the
                // head. At almost zero length there is no direction to look along, and the turn is
                // skipped.
                const engine::Vector3 away = lookTransform->position() - head->transform().position();
                if (glm::length(away) > 1e-5f) TurnTowards(engine::lookRotation(away), false);
            }
            CorrectTo(0.f);
            if (_target == FollowTarget::playerX) {
                // The full turn is made first, then all but its local x angle is dropped.
                const engine::Vector3 e = lookTransform->localEulerAngles();
                lookTransform->setLocalEulerAngles({e.x, 0.f, 0.f});
            }
            break;
        }
        case FollowTarget::zero:
        case FollowTarget::up:
            // The identity rotation, taken locally, so rest is relative to the parent.
            TurnTowards(engine::Quaternion(1, 0, 0, 0), true);
            CorrectTo(_target == FollowTarget::up ? -90.f : 0.f);
            break;
    }
}

void FollowEffect::LookRotateReference(engine::Vector3 forward, engine::Vector3 right) {
    if (!lookTransform || glm::length(forward) < 1e-5f) return;
    // Far from the goal, one call makes one step; the caller repeats it, and `right` counts only
    // once forward is close.
    if (!TurnTowards(engine::lookRotation(forward), false)) return;
    // Forward first, then right about it.
    lookTransform->setRotation(engine::lookRotation(forward));
    const engine::Vector3 f = glm::normalize(forward);
    // Removes the part of `right` along forward: (1,0,1) with forward (0,0,1) leaves (1,0,0), and
    // the cross product then gives up as (0,1,0). If `right` is parallel to forward nothing is
    // left, and the forward-only rotation stands.
    const engine::Vector3 r = right - f * glm::dot(right, f);
    if (glm::length(r) > 1e-5f) lookTransform->setRotation(engine::lookRotation(f, glm::cross(f, glm::normalize(r))));
}
