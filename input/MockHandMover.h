// The desktop mock build's hand: each frame it follows the point the mouse ray from the
// rig's camera hits, no further than _maxDistance from the head, facing away from the
// head. Does nothing unless the run is the mock build.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

class MockHandMover : public engine::Behaviour {
public:
    float _maxDistance = 1.0f;
    float _forwardCorrection = 0.0f;
    std::uint32_t _rayMask = ~0u;  // scene setting

    // One step of following the mouse; false when nothing was hit (the hand stays).
    bool Follow();

protected:
    void onFrame() override;
};
