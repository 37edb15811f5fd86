// Watches the surface under the world-space menu: each frame it probes straight down from
// the menu, publishes in the game state how far above a surface the menu is, which surface
// and at what height, and tilts the menu about its local x axis as it nears a surface.
#pragma once

#include <cstdint>
#include <limits>

#include "core/framework/SetupableBehaviour.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

class GameState;

class UiAngleService : public SetupableBehaviour {
public:
    static constexpr float MinAngle = 45.0f;
    static constexpr float RaycastOffset = 0.2f;

    float _maxUiHeight = 0.35f;  // scene setting: above this the menu stands upright
    float _angleOffset = -45.0f;  // scene setting
    std::uint32_t _floor = 0;     // scene setting: what the probe hits

    using SetupableBehaviour::Setup;
    void Setup(GameState* gameState);
    float targetAngle() const { return _targetAngle; }

protected:
    void onFrame() override;

private:
    void UpdateMenuPositionValues();
    void UpdateTargetAngle();

    float _targetAngle = std::numeric_limits<float>::infinity();
    engine::Ray _ray;
    engine::RaycastHit _hit;
    GameState* _state = nullptr;
};
