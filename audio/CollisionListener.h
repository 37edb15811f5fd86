// Reports a piece's knocks against other bodies: a new contact with a collider that has a
// rigid body fires OnBodyCollision (when it has a contact point), and the same other body
// is not reported again for CollisionTimeOut seconds of unscaled time. Allocation-free
// once its small table has grown to the pile it touches.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

class CollisionListener : public engine::Behaviour {
public:
    static constexpr float CollisionTimeOut = 0.3f;

    engine::Event<const engine::Collision&> OnBodyCollision;

    // Fires the event with a given contact.
    void FireCollision(const engine::Collision& collision) { OnBodyCollision.fire(collision); }

protected:
    void onCollisionEnter(const engine::Collision& collision) override;
    void onFrame() override;

private:
    // The other body (compared, never followed) and the unscaled time of its last report.
    std::vector<std::pair<const engine::Rigidbody*, float>> _recentCollisions;
};
