/*
 * Casts a ray from the rig's camera through the mouse and places this transform at the hit, or at
 * the reach limit along the line from the head. A missing rig part or a ray that hits nothing
 * leaves the transform as it was.
 */
#include "input/MockHandMover.h"

#include "core/framework/SceneFinder.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/InputState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "input/Player.h"

void MockHandMover::onFrame() {
    if (ScriptDefine::MockVR()) Follow();
}

bool MockHandMover::Follow() {
    SceneFinder* finder = SceneFinder::I();
    Player* player = finder ? finder->player().get() : nullptr;
    if (!player) return false;
    engine::Camera* camera = player->cameraRig.camera.get();
    engine::Transform* head = player->cameraRig.head.get();
    if (!camera || !head) return false;
    const engine::Ray ray = camera->screenPointToRay(engine::InputState::of(world()).mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::of(world()).raycast(ray, hit, engine::Physics::kInfinity, _rayMask)) return false;
    const engine::Vector3 headPos = head->position();
    const engine::Vector3 toHit = hit.point - headPos;
    const float length = glm::length(toHit);
    // With the hit practically at the head there is no direction to normalise: a zero one drops
    // the forward correction, and the rotation is kept.
    const engine::Vector3 dir = length > 0.00001f ? toHit / length : engine::Vector3{0.0f};
    // The test uses the distance along the ray, the limit is laid off from the head: with a limit
    // of 1, a hit 3 away puts the hand 1 from the head.
    const engine::Vector3 target = hit.distance > _maxDistance ? headPos + dir * _maxDistance : hit.point;
    transform().setPosition(target + dir * _forwardCorrection);
    if (length > 0.00001f) transform().setRotation(engine::lookRotation(toHit, {0, 1, 0}));
    return true;
}
