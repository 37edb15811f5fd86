// Tracked-hand data from the headset's hand tracking: the tracked flag, confidences,
// pinches and system gesture of each hand from the headset, the bones from the two
// skeleton objects. It keeps per hand the mean of the last 20 frame confidences, the
// pinch states as the last frame ended (for the edges) and the hand scale refreshed
// every 3 s. Its steady frame allocates nothing.
#pragma once

#include <array>

#include "core/util/FloatQueue.h"
#include "engine/core/Ref.h"
#include "input/HandDataProvider.h"
#include "input/HandSkeletonBones.h"

class HandDataProviderOVR : public HandDataProvider {
public:
    static constexpr int kConfidenceFrames = 20;
    static constexpr float kScaleRefreshSeconds = 3.0f;

    engine::Ref<HandSkeletonBones> _ovrSkeletonLeft, _ovrSkeletonRight;  // scene settings

    bool IsActive() const override;
    bool IsTracking(Hand hand) const override;
    const BoneMap& GetBones(Hand hand) const override { return hand == Hand::right ? _bonesRight : _bonesLeft; }
    bool TryGetBone(Hand hand, BoneId id, engine::Transform*& bone) const override;
    engine::Transform& GetBoneUnsafe(Hand hand, BoneId id) const override;
    float HandScale(Hand hand) const override { return _scale[Index(hand)]; }
    bool BonesInitialized() const override { return _bonesInitialized; }
    float GetTrackingConfidence(Hand hand) const override { return _confidence[Index(hand)].Average(); }
    // This frame's confidence of the hand: 0 untracked, low 0.5, high 1.
    float GetHandConfidence(Hand hand) const override;
    float GetFingerTrackingConfidence(Hand hand, Finger finger) const override;
    bool IsPinching(Hand hand, Finger finger) const override;
    bool PinchDown(Hand hand, Finger finger) const override;
    bool PinchUp(Hand hand, Finger finger) const override;
    bool SystemGestureInProgress(Hand hand) const override;

    // (hand × 1.5 + thumb + index) / 3.5 of this frame, 0 to 1.
    float FrameConfidence(Hand hand) const;
    // Reads the hand scales now, as the repeating refresh does.
    void RefreshHandScales();

protected:
    void onStarted() override;
    void onFrame() override;

private:
    static int Index(Hand hand) { return hand == Hand::right ? 1 : 0; }
    bool CanInitialise() const;
    void InitialiseBones();
    void StorePinches();
    engine::Routine StorePinchesAtEndOfEachFrame();

    std::array<FloatQueue, 2> _confidence{FloatQueue(kConfidenceFrames), FloatQueue(kConfidenceFrames)};
    BoneMap _bonesLeft, _bonesRight;
    bool _bonesInitialized = false;
    std::array<float, 2> _scale{0.0f, 0.0f};
    std::array<std::array<bool, kFingerCount>, 2> _pinchValues{};
};
