// Lays out slots for loose pieces on a ring about its own position, in the plane facing
// the player's head (it turns to the head every frame), or on a wider arch over the top
// when the floor is closer below than the radius. Slots are computed on demand into the
// caller's list.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Transform;
}

class CirclePosDistributor : public engine::Behaviour {
public:
    // Scene values.
    bool __debug = false;  // kept for the scene; no debug drawing in this build
    engine::Ref<engine::Transform> head;  // found on first use
    bool performFloorHeightCheck = false;
    float radiusMultiplierIfArc = 1.5f;
    std::uint32_t _floor = 0;  // layers that count as floor

    // Clears `positions` and fills it with `spaces` world-space slots `radius` from here.
    void GetPositions(int spaces, float radius, std::vector<engine::Vector3>& positions) const;
    // Slot 0 straight above, then clockwise as seen from the head.
    void GetCirclePositions(int spaces, float radius, std::vector<engine::Vector3>& positions) const;
    // From local +x over the top to local -x; at least two slots unless one is asked for.
    void GetArcPositions(int spaces, float radius, std::vector<engine::Vector3>& positions) const;
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                  const engine::Vector3& angles);
    // The floor distance straight below (at most 15), 0 when no floor is hit.
    float GetHeight() const;

protected:
    void onFrame() override;
};
