// Handles to the physics server's slots: an index and the generation the slot was made in.
// A freed index is reused with the next generation, so a handle kept past its slot's end
// is refused (and logged) instead of reaching the slot made there since. Zero is none.
#pragma once

#include <cstdint>

namespace engine {

struct ColliderSlot;
struct BodySlot;
struct JointSlot;

template <class Slot>
struct PhysicsId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const PhysicsId&) const = default;
};
using ColliderId = PhysicsId<ColliderSlot>;
using BodyId = PhysicsId<BodySlot>;
using JointId = PhysicsId<JointSlot>;

}  // namespace engine
