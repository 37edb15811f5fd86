// The hand-tracking facade every reader of the tracked hands goes through: it forwards
// each query to the scene's data provider, measures fingertip distances to the thumb,
// and announces hand tracking turning on or off, in its frame step (OnActiveChanged) and
// in its after-frame step (OnActiveChangedLate). The first one created is the world's
// shared one, kept in the world's context.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "input/HandDataProvider.h"

class HandTracking : public HandDataProvider {
public:
    // The world's shared facade; null before one is created (or without a world).
    static HandTracking* I();

    engine::Event<bool> OnActiveChanged, OnActiveChangedLate;
    engine::Ref<HandDataProvider> _handDataOvr;  // scene setting

    bool IsActive() const override { return Data() && Data()->IsActive(); }
    bool IsTracking(Hand hand) const override { return Data() && Data()->IsTracking(hand); }
    const BoneMap& GetBones(Hand hand) const override;
    bool TryGetBone(Hand hand, BoneId id, engine::Transform*& bone) const override;
    engine::Transform& GetBoneUnsafe(Hand hand, BoneId id) const override;
    float HandScale(Hand hand) const override { return Data() ? Data()->HandScale(hand) : 1.0f; }
    bool BonesInitialized() const override { return Data() && Data()->BonesInitialized(); }
    float GetTrackingConfidence(Hand hand) const override { return Data() ? Data()->GetTrackingConfidence(hand) : 0.0f; }
    float GetHandConfidence(Hand hand) const override { return Data() ? Data()->GetHandConfidence(hand) : 0.0f; }
    float GetFingerTrackingConfidence(Hand hand, Finger finger) const override {
        return Data() ? Data()->GetFingerTrackingConfidence(hand, finger) : 0.0f;
    }
    bool IsPinching(Hand hand, Finger finger) const override { return Data() && Data()->IsPinching(hand, finger); }
    bool PinchDown(Hand hand, Finger finger) const override { return Data() && Data()->PinchDown(hand, finger); }
    bool PinchUp(Hand hand, Finger finger) const override { return Data() && Data()->PinchUp(hand, finger); }
    bool SystemGestureInProgress(Hand hand) const override { return Data() && Data()->SystemGestureInProgress(hand); }

    // Metres between the thumb tip and the finger's tip; -1 when either bone is missing.
    float GetDistanceToThumb(Hand hand, Finger finger) const;
    // Half way between the thumb tip and the finger's tip; zero when either is missing.
    engine::Vector3 GetMidPointToThumb(Hand hand, Finger finger) const;
    static BoneId FingerToFingerTipId(Finger finger);
    HandDataProvider* GetData() const { return _handDataOvr.get(); }

protected:
    void onCreated() override;
    void onFrame() override;
    void onAfterFrame() override;

private:
    HandDataProvider* Data() const { return _handDataOvr.get(); }

    bool _isActive = false;
    bool _isActiveLate = false;
};
