/*
 * Compares the transform's pose with the previous frame's and queues velocity, acceleration and
 * turn rate, from which the smoothed readings are taken. A pose that is not finite or not a valid
 * rotation is dropped before any field changes.
 */
#include "input/MotionValues.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "input/Finite.h"

namespace Tessorin {

// Returns a whole stored sample, the middle one by length, so a single jump does not show: lengths
// 1, 1, 9, 1, 2 sort to 1, 1, 1, 2, 9 and give 1. An even count takes the upper middle, the third
// shortest of four.
engine::Vector3 MotionValues::velocity() const {
    const int n = _velocities.Count();
    if (n == 0) return engine::Vector3{0.0f};
    std::array<engine::Vector3, kSamples> sorted{};
    for (int i = 0; i < n; ++i) sorted[i] = _velocities[static_cast<std::size_t>(i)];
    // Insertion sort by squared length: five samples at most.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && glm::dot(sorted[j], sorted[j]) < glm::dot(sorted[j - 1], sorted[j - 1]); --j)
            std::swap(sorted[j], sorted[j - 1]);
    return sorted[static_cast<std::size_t>(n / 2)];
}

float MotionValues::yAngle() const { return engine::eulerAngles(_rotationDelta).y; }

void MotionValues::onFrame() { Sample(world().clock().deltaTime()); }

void MotionValues::Sample(float dt) {
    const engine::Vector3 pos = transform().position();
    const engine::Quaternion rot = transform().rotation();
    if (!IsFinite(pos) || !IsValidRotation(rot)) return;
    _pos = pos;
    _rot = rot;
    _distance = _pos - _prevPos;
    if (dt > 0.0f) {
        const engine::Vector3 velocity = _distance / dt;
        const engine::Vector3 acceleration = (velocity - _prevVelocity) / dt;
        if (IsFinite(velocity) && IsFinite(acceleration)) {
            _velocity = velocity;
            _acceleration = acceleration;
            _velocities.Enqueue(_velocity);
            _accelerations.Enqueue(_acceleration);
            // Moves on only with an accepted sample, so a rejected velocity never enters the next
            // acceleration.
            _prevVelocity = _velocity;
        }
        // The first frame has no previous rotation (zero): no turn is measured.
        if (IsValidRotation(_prevRot)) {
            // The turn that leads from the previous rotation to this one, expressed in world axes.
            _rotationDelta = glm::normalize(_rot * glm::inverse(_prevRot));
            // Rounding can push w slightly past 1, where acos is undefined.
            const float w = std::clamp(_rotationDelta.w, -1.0f, 1.0f);
            float angle = 2.0f * std::acos(w) * 57.29578f;
            const float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
            // With almost no turn the sine is near zero and the axis undefined, so a fixed unit
            // axis stands in.
            _axis = s < 1e-6f ? engine::Vector3{1, 0, 0}
                              : engine::Vector3{_rotationDelta.x, _rotationDelta.y, _rotationDelta.z} / s;
            // Takes the shorter way round: 350 degrees becomes -10 about the same axis.
            if (angle > 180.0f) angle -= 360.0f;
            _angle = angle;
            const engine::Vector3 angular = _axis * _angle / dt;
            if (IsFinite(angular)) _angularVelocities.Enqueue(angular);
        }
    }
    _prevPos = _pos;
    _prevRot = _rot;
}

}  // namespace Tessorin
