// What collision enter and exit callbacks receive: the other collider and body, the contact
// points and the relative velocity. Fixed-size record, so reporting allocates nothing.
#pragma once

#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;

// One point of a collision. The normal points from the other collider towards this one.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float separation = 0.0f;  // negative while the two shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision enter or exit tells the behaviours of one side. Contacts live in the
// record (up to kMaxContacts); an exit carries none.
class Collision {
public:
    static constexpr int kMaxContacts = 8;

    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or null
    Vector3 relativeVelocity{0.0f};  // this side's velocity minus the other's
    ContactPoint contacts[kMaxContacts];
    int contactCount = 0;

    const ContactPoint* begin() const { return contacts; }
    const ContactPoint* end() const { return contacts + contactCount; }
};

}  // namespace engine
