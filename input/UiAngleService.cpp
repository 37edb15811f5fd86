/*
 * The steps of a frame depend on their order: the probe writes the menu's distance into the game
 * state, the target angle is worked out from that distance, and the local x rotation then eases
 * toward it.
 */
#include "input/UiAngleService.h"

#include <algorithm>
#include <cmath>

#include "core/state/GameState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void UiAngleService::Setup(GameState* gameState) {
    _state = gameState;
    _targetAngle = MinAngle;
    _hit = {};
    SetupableBehaviour::Setup();
}

void UiAngleService::onFrame() {
    if (!IsSetup() || !_state) return;
    UpdateMenuPositionValues();
    UpdateTargetAngle();
    const engine::Vector3 e = transform().localEulerAngles();
    // Clamped so that a long frame lands on the target instead of overshooting; a frame of 0.02 s
    // closes 0.26 of the gap.
    const float t = engine::clamp01(world().clock().deltaTime() * 13.0f);
    const float target = _targetAngle + _angleOffset;
    transform().setLocalEulerAngles({e.x + (target - e.x) * t, e.y, e.z});
}

void UiAngleService::UpdateMenuPositionValues() {
    // Starting above the menu lets the probe find a surface the menu has sunk slightly into. The
    // lift is taken off the hit distance again, which can therefore be negative.
    _ray = {transform().position() + engine::Vector3(0, RaycastOffset, 0), {0, -1, 0}};
    // No surface reads as distance 0, as if the menu rested on one.
    if (engine::Physics::of(world()).raycast(_ray, _hit, 3.0f, _floor) && _hit.collider) {
        _state->menuDistanceToSurface = _hit.distance - RaycastOffset;
        _state->closestSurfaceHeight = _hit.point.y;
        _state->closestSurface = &_hit.collider->transform();
    } else {
        _state->menuDistanceToSurface = 0.0f;
        _state->closestSurface = nullptr;
        _state->closestSurfaceHeight = 0.0f;
    }
}

void UiAngleService::UpdateTargetAngle() {
    const float ratio = _state->menuDistanceToSurface / _maxUiHeight;
    // Also keeps ratios outside -1..1 away from acos, which would return NaN.
    if (_state->menuDistanceToSurface > _maxUiHeight || ratio < -1.0f) {
        _targetAngle = MinAngle;
        return;
    }
    // At 0.175 above a surface with the default height, the ratio is 0.5 and the angle 60; at 0 it
    // is 90, which the default offset turns into 45.
    _targetAngle = std::max(MinAngle, std::acos(ratio) * 57.2957795f);
}
