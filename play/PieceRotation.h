// Spins what this object holds with the thumbstick: after each frame (when turning by
// stick is allowed) the stick's piece-rotation axis is added to an angular speed held to
// 12 degrees a frame on each axis, the object turns about the controller's right and up
// axes by it, and the speed is divided by 1.08, so a released stick lets the spin die away.
#pragma once

#include "core/framework/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace Tessorin {

class Controller;

class PieceRotation : public StateBehaviour {
public:
    static constexpr float _maxSpeed = 12.0f;  // degrees per frame
    static constexpr float _dragPerFrame = 1.08f;

    // Scene setting.
    engine::Ref<Controller> _controller;

    void AddSpeed(float x, float y);
    void Drag() { _angularSpeed /= _dragPerFrame; }
    void ZeroSpeed() { _angularSpeed = engine::Vector2(0.0f); }
    engine::Vector2 angularSpeed() const { return _angularSpeed; }

protected:
    void onAfterFrame() override;

private:
    engine::Vector2 _angularSpeed{0.0f};
};

}  // namespace Tessorin
