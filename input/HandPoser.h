// Drives one hand's visible model from the tracked bones: after each frame, while the
// hand's tracking confidence is above the floor for the smoothing setting and whether the
// hand holds something, the wrist takes the tracked wrist's position and rotation and each
// finger joint the tracked joint's rotation relative to its tracked parent, either at once
// (hand smoothing off) or a fraction of the way per frame at the rates of the current set
// (frame time x rate, on unscaled time). Below the floor the model stays where it was.
// While the controller holds a piece or the puzzle, thumb and index keep their last
// targets (from the next frame on), unless passthrough shows the hands without their
// overlay. The holding flags are the controller's (Controller::SetGrabbingPiece and
// SetGrabbingPuzzle), which the grabbers set. A frame allocates nothing.
#pragma once

#include <array>
#include <vector>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "input/Finger.h"
#include "input/LerpedTransform.h"

namespace Tessorin {
class Controller;
}

class HandPoser : public StateBehaviour {
public:
    // Scene settings.
    Hand hand = Hand::left;
    engine::Ref<Tessorin::Controller> _controller;
    std::vector<HandBone> _handBones;  // the model's bones, each at most once
    LerpValues lerpValuesPico{30, 20, 15, 13, 15};
    LerpValues highConfidenceValues{300, 50, 150, 18, 35};  // with passthrough on
    LerpValues lerpValues{35, 30, 20, 18, 20};

    // Fingers whose targets are not renewed.
    bool _lockThumb = false, _lockIndex = false, _lockMiddle = false, _lockRing = false, _lockPinky = false;

    // The rates for the SDK in use and the passthrough setting, read at every use.
    const LerpValues& GetLerpValues();
    void LockFingers();                        // thumb and index
    void LockFingers(Finger grabbingFinger);   // the thumb and the grabbing index or middle finger
    void ReleaseFingers();                     // thumb, index and middle
    bool TryGetPosedBone(BoneId id, engine::Transform*& bone) const;
    // Renews the wrist's targets alone.
    void PoseWrist();

protected:
    void onStarted() override;
    void onAfterFrame() override;

private:
    void Pose();
    void Lerp();
    void TrySetBonePose(BoneId id, bool setPos);
    LerpedTransform* Joint(BoneId id) const;
    bool HandSmoothing();
    bool Passthrough();
    int HandStyle();

    std::array<LerpedTransform*, BoneMap::kSize> _jointMap{};
};
