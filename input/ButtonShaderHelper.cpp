/*
 * Compares the fingertip's orientation with the menu's facing and, if they agree, casts against
 * the "ButtonBounds" layer to publish a point and a nearness value for the shader. The global
 * names depend on the hand, so a helper for each hand can run without overwriting the other's
 * values. Each path through the frame writes both globals, so no value from an earlier frame
 * lingers.
 */
#include "input/ButtonShaderHelper.h"

#include <algorithm>
#include <cmath>

#include "core/base/Globals.h"
#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Shader.h"
#include "input/HandTracking.h"

namespace {
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}
}  // namespace

void ButtonShaderHelper::onFrame() {
    const bool right = hand == Hand::right;
    const char* hitName = right ? "_rightHitPos" : "_leftHitPos";
    const char* distanceName = right ? "_rightDistance" : "_leftDistance";
    const HandTracking* ht = HandTracking::I();
    engine::Vector3 facing{0, 0, 1};
    if (State* s = state(); s && s->gameState.handTrackingDisclaimerVisible())
        facing = s->gameState.handTrackingDisclaimerForward;
    else if (SceneFinder* finder = SceneFinder::I())
        if (engine::SceneObject* vrui = finder->vrui().get()) facing = vrui->transform().forward();
    const engine::Vector3 up = right ? -transform().up() : transform().up();
    if (!ht || !ht->IsActive() || AngleBetween(facing, up) >= Globals::MinFingerButtonAngle) {
        // With tracking off or the finger turned away, the point is parked far off and the
        // nearness set to 0.
        engine::Shader::setGlobalVector(hitName, {1000, 1000, 1000, 0});
        engine::Shader::setGlobalFloat(distanceName, 0.0f);
        return;
    }
    const float length = glm::length(facing);
    const engine::Vector3 dir = length > 0.00001f ? facing / length : engine::Vector3{0.0f};
    // The ray starts 0.01 behind the fingertip, so a surface the tip has just passed can still be
    // met.
    const engine::Vector3 origin = transform().position() - dir * 0.01f;
    const int layer = world().layers().layer("ButtonBounds");
    engine::RaycastHit hit;
    // The layer test comes first because shifting by a negative layer is undefined.
    const bool didHit = layer >= 0 &&
                        engine::Physics::of(world()).raycast({origin, dir}, hit, Globals::ButtonCastDepth, 1u << layer);
    const engine::Vector3 point = didHit ? hit.point : origin + dir * Globals::ButtonCastDepth;
    engine::Shader::setGlobalVector(hitName, {point.x, point.y, point.z, 0});
    // Nearness is 1 at the fingertip and falls linearly with distance. Subtracting 0.01 undoes the
    // origin's setback: a hit at 0.01 gives 1, and one at 0.01 plus half the cast depth gives 0.5.
    // Hits behind the tip would exceed 1 and are clamped.
    const float distance =
        didHit ? std::clamp(1.0f - (hit.distance - 0.01f) / Globals::ButtonCastDepth, 0.0f, 1.0f) : 0.0f;
    engine::Shader::setGlobalFloat(distanceName, distance);
}
