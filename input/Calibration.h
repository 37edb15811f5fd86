// Decides where the play area stands in front of the player. Every focused frame it
// computes a target pose from the head: a point ahead of and below it, or, when a table is
// found just ahead and below, a point on that table's top edge facing the player. Armed,
// it waits for both triggers (or one held for two seconds), recentres the rig and writes
// the target into the calibration model.
#pragma once

#include <cstdint>

#include "core/framework/SetupableBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

class State;
namespace engine {
class Transform;
}

class Calibration : public SetupableBehaviour {
public:
    static constexpr float MinHoldTime = 2.0f;
    static constexpr float HorizontalDistanceFromhead = 0.4f;
    static constexpr float HorizontalDistanceFromheadHT = 0.35f;
    static constexpr float VerticalDistanceFromHead = 0.22f;
    static constexpr float MinSnapToTableDistance = 0.45f;

    engine::Event<> OnCalibratedManually;
    std::uint32_t _snappableSurfaceLayer = 0;  // scene setting
    engine::Ref<engine::Transform> _debugHead, _debugHeadAndHoriz, _debugHeadAndHorizAndVrt;

    using SetupableBehaviour::Setup;
    void Setup(State* state);
    void Calibrate() { _calibrating = true; }
    bool IsCalibrating() const { return _calibrating; }
    void CalibrateAtPlayerCurrentPose();
    void GetTargetPose();
    void Disarm() { _calibrating = false; }

protected:
    void onFrame() override;

private:
    void StartPlacement();

    bool _calibrating = false;
    State* _state = nullptr;
    bool _replaceWithHtDisclaimerIfHt = false;
    engine::Ref<engine::Transform> _hitTransform;
    engine::RaycastHit _hit;
    float _timeHeldLeft = 0.0f, _timeHeldRight = 0.0f;
};
