/*
 * Both operations act on the rig root found through the scene's player and leave the head's own
 * local pose alone.
 */
#include "input/RecenterWrapper.h"

#include <cmath>

#include "core/framework/SceneFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "input/Player.h"

namespace {
engine::Transform* RigRoot(engine::Transform** head) {
    SceneFinder* finder = SceneFinder::I();
    Player* player = finder ? finder->player().get() : nullptr;
    if (!player) return nullptr;
    if (head) *head = player->cameraRig.head.get();
    return player->cameraRig.root.get();
}
}  // namespace

void RecenterWrapper::Recenter() {
    engine::Transform* head = nullptr;
    engine::Transform* root = RigRoot(&head);
    if (!root || !head) return;
    // With the root at identity, the offset measured next is free of any earlier recentring.
    root->setPositionAndRotation({0, 0, 0}, {1, 0, 0, 0});
    const engine::Vector3 local = root->inverseTransformPoint(head->position());
    // Height is kept: under an unscaled root, a head at (0.5, 1.7, 0.2) ends at (0, 1.7, 0).
    root->setPosition(root->position() + engine::Vector3{-local.x, 0.0f, -local.z});
    engine::Vector3 flat = head->forward();
    flat.y = 0.0f;
    float angle = 0.0f;
    // A gaze straight up or down has no horizontal part to normalize, so the angle stays 0.
    if (glm::dot(flat, flat) > 1e-10f) {
        const engine::Vector3 f = glm::normalize(flat);
        const engine::Vector3 rootForward = root->forward();
        // With the root facing +z, a head facing +x gives a cross y of -1 and a dot of 0, so -90
        // degrees.
        angle = std::atan2(glm::cross(f, rootForward).y, glm::dot(f, rootForward)) * 57.29578f;
    }
    // Turn about the vertical through the head.
    const engine::Vector3 pivot = head->position();
    const engine::Quaternion turn = engine::euler(0, angle, 0);
    root->setPositionAndRotation(pivot + turn * (root->position() - pivot), turn * root->rotation());
    engine::log::info("[RecenterWrapper] Recentered environment");
}

void RecenterWrapper::ResetAdjustments() {
    if (engine::Transform* root = RigRoot(nullptr)) root->setLocalPositionAndRotation({0, 0, 0}, {1, 0, 0, 0});
}
