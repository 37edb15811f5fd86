// What a source of tracked-hand data answers: whether hand tracking is on, each hand's
// bones, confidences, pinches and their edges, hand scale and system gesture. The base
// gives the neutral answers and computes the finger curl from the bones for any source.
#pragma once

#include <array>

#include "core/framework/StateBehaviour.h"
#include "core/types/Hand.h"
#include "input/BoneId.h"
#include "input/Finger.h"

namespace engine {
class Transform;
}

class HandDataProvider : public StateBehaviour {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsTracking(Hand hand) const = 0;
    virtual const BoneMap& GetBones(Hand hand) const = 0;
    // True and the bone when the hand has it.
    virtual bool TryGetBone(Hand hand, BoneId id, engine::Transform*& bone) const = 0;
    // Throws std::out_of_range when the hand has no such bone.
    virtual engine::Transform& GetBoneUnsafe(Hand hand, BoneId id) const = 0;

    virtual float HandScale(Hand) const { return 1.0f; }
    virtual bool BonesInitialized() const { return true; }
    virtual float GetTrackingConfidence(Hand) const { return 1.0f; }
    virtual float GetHandConfidence(Hand) const { return 1.0f; }
    virtual float GetFingerTrackingConfidence(Hand, Finger) const { return 1.0f; }
    virtual bool IsPinching(Hand, Finger) const { return false; }
    virtual bool PinchDown(Hand, Finger) const { return false; }
    virtual bool PinchUp(Hand, Finger) const { return false; }
    virtual bool SystemGestureInProgress(Hand) const { return false; }

    // Degrees the finger is bent: the sum of the angles between its successive bones
    // (wrist first for the four fingers). About 0 straight, at most 540.
    float GetFingerCurl(Hand hand, Finger finger) const;

protected:
    // Sum of the angles at each inner point of the chain; 0 for fewer than 3 points,
    // before the bones are initialised, or when the first point is missing.
    float GetCumulativeAngle(const engine::Transform* const* points, int count) const;
};
