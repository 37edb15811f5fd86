/*
 * Turns the object towards the head and builds slots by rotating a radius vector about local
 * forward, then taking it to world space through the transform. Slots therefore fit the position
 * and facing at the moment of the call. A later turn does not move those already handed out.
 */
#include "play/CirclePosDistributor.h"

#include <algorithm>

#include "core/framework/SceneFinder.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "input/CameraRig.h"
#include "input/Player.h"

void CirclePosDistributor::onFrame() {
    // Until a head is found, each frame only looks for one; turning starts on the frame after.
    engine::Transform* h = head.get();
    if (!h) {
        SceneFinder* finder = SceneFinder::I();
        Player* player = finder ? finder->player().get() : nullptr;
        if (player) head = player->cameraRig.head;
        return;
    }
    if (ScriptDefine::Dev) transform().setRotation(engine::kIdentity);
    else transform().lookAt(h->position(), engine::Vec3::up);
}

void CirclePosDistributor::GetPositions(int spaces, float radius, std::vector<engine::Vector3>& positions) const {
    // With the floor 0.8 below, a radius of 1 and the default multiplier, the slots go on an arch
    // of radius 1.5.
    if (performFloorHeightCheck && GetHeight() < radius) GetArcPositions(spaces, radius * radiusMultiplierIfArc, positions);
    else GetCirclePositions(spaces, radius, positions);
}

float CirclePosDistributor::GetHeight() const {
    engine::RaycastHit hit;
    if (engine::Physics::of(world()).raycast(engine::Ray{transform().position(), -engine::Vec3::up}, hit, 15.0f, _floor))
        return hit.distance;
    return 0;
}

void CirclePosDistributor::GetCirclePositions(int spaces, float radius, std::vector<engine::Vector3>& positions) const {
    positions.clear();
    for (int i = 0; i < spaces; ++i) {
        // Four slots stand at 0, 90, 180 and 270 degrees; dividing by the full count keeps the
        // last off the first.
        const engine::Vector3 local = engine::angleAxis(360.0f * i / spaces, engine::Vec3::forward) * engine::Vector3(0, radius, 0);
        positions.push_back(transform().transformPoint(local));
    }
}

void CirclePosDistributor::GetArcPositions(int spaces, float radius, std::vector<engine::Vector3>& positions) const {
    positions.clear();
    // A single slot goes to the top, as the division by `n - 1` below needs at least two.
    if (spaces == 1) {
        positions.push_back(transform().transformPoint(engine::Vector3(0, radius, 0)));
        return;
    }
    const int n = std::max(spaces, 2);
    for (int i = 0; i < n; ++i) {
        // Three slots stand at 0, 90 and 180 degrees, so both ends of the arch are filled.
        const engine::Vector3 local =
            engine::angleAxis(180.0f * i / (n - 1), engine::Vec3::forward) * engine::Vector3(radius, 0, 0);
        positions.push_back(transform().transformPoint(local));
    }
}

engine::Vector3 CirclePosDistributor::RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                            const engine::Vector3& angles) {
    return pivot + engine::euler(angles) * (point - pivot);
}
