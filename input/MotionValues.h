// How the transform it sits on moves from frame to frame: position, distance moved,
// velocity (median of the last 5 samples), acceleration and angular velocity (means of
// the last 5), and the yaw of the last frame's turn. A frame with zero delta time, or
// one whose numbers come out infinite or undefined, adds no sample: the readings keep
// the last finite ones. Constant work per frame, no allocation.
#pragma once

#include "core/util/VectorQueue.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace Tessorin {

class MotionValues : public engine::Behaviour {
public:
    static constexpr int kSamples = 5;

    bool __debug = false;

    const engine::Vector3& pos() const { return _pos; }
    const engine::Vector3& distance() const { return _distance; }
    engine::Vector3 velocity() const;
    engine::Vector3 acceleration() const { return _accelerations.Average(); }
    // Degrees per second about the turn's axis.
    engine::Vector3 angularVelocity() const { return _angularVelocities.Average(); }
    // The y Euler angle of the last frame's turn, 0 to 360.
    float yAngle() const;

    // Takes this frame's sample (the frame step does).
    void Sample(float deltaTime);

protected:
    void onFrame() override;

private:
    engine::Vector3 _pos{0.0f}, _prevPos{0.0f};
    engine::Quaternion _rot{0, 0, 0, 0}, _prevRot{0, 0, 0, 0};
    engine::Quaternion _rotationDelta{1, 0, 0, 0};
    float _angle = 0.0f;
    engine::Vector3 _axis{0.0f};
    engine::Vector3 _distance{0.0f};
    engine::Vector3 _velocity{0.0f}, _prevVelocity{0.0f};
    engine::Vector3 _acceleration{0.0f};
    VectorQueue _velocities{kSamples};
    VectorQueue _accelerations{kSamples};
    VectorQueue _angularVelocities{kSamples};
};

}  // namespace Tessorin
