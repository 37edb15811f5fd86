// What a ray cast or a sphere or box cast reports for one collider it meets. Plain data; the
// collider pointer stays valid for the frame the hit was reported in.
#pragma once

#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;

// A ray or sweep hit. `collider` stays valid for the frame it was reported in.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, or null when static
};

}  // namespace engine
