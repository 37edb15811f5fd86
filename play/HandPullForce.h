// The pull gesture of one tracked hand: an open palm held toward the face and aimed at a
// loose piece names that piece as the pull candidate; closing the hand into a fist within
// 0.4 s of the palm last being open gives the piece one impulse toward the hand. A piece
// counts as aimed at when, seen from the head, it lies within 20 degrees of the point two
// palm lengths out along the middle finger, farther than 0.17 from that point, and within
// 18 degrees of the head's forward axis. Nothing is aimed at while the hand touches a
// piece or rests on a button. The hand views read the candidate.
#pragma once

#include <limits>
#include <vector>

#include "core/types/Hand.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "input/IHandPullForce.h"

namespace engine {
class Transform;
}
class PieceCollection;
class PieceView;

namespace Tessorin {

class FingerGrabber;

class HandPullForce : public IHandPullForce {
public:
    static constexpr float CurlTresholdOpen = 132.0f;    // degrees of finger curl
    static constexpr float CurlTresholdToPull = 137.0f;  // degrees of finger curl
    static constexpr float MinDistFromPiece = 0.17f;     // metres from the aiming point
    static constexpr float MinAngleToPull = 20.0f;       // degrees
    static constexpr float MinLineOfSightAngle = 18.0f;  // degrees
    static constexpr float GestureTimeframe = 0.4f;      // unscaled seconds
    static constexpr float PieceDetectionTimeFrame = 0.2f;
    static constexpr float PullImpulseFactor = 20.0f;

    // Scene settings.
    Hand hand = Hand::left;
    engine::Ref<FingerGrabber> _fingerGrabber;

    engine::Ref<PieceView> pullCandidate;

    using IHandPullForce::Setup;
    void Setup(ButtonPusher* buttonPusher) override;
    // The hand rests on no button and touches no piece.
    bool CanPull() const;
    // A candidate under an open palm: what the hand views colour the hand by.
    bool CanPullPiece() const;
    // The loose piece aimed at, the one nearest the aiming ray first; false when none is.
    bool TryGetClosestPiece(PieceView*& piece);

    bool palmFacingFace() const { return _palmFacingFace; }
    bool palmOpen() const { return _palmOpen; }
    bool palmClosed() const { return _palmClosed; }
    engine::Vector3 aimingPoint() const { return _middleCheckPos; }

protected:
    void ForceSetup() override;
    void onFrame() override;

private:
    bool FindBones();

    engine::Ref<engine::Transform> _head;
    engine::Ref<PieceCollection> _pieceCollection;
    engine::Ref<ButtonPusher> _buttonPusher;
    engine::Ref<engine::Transform> _middleTip, _middleBottom, _wrist;
    engine::Vector3 _middleCheckPos{0.0f};
    bool _palmFacingFace = false, _palmOpen = false, _palmClosed = false;
    // Never open yet, or spent by a pull: no fist pulls until the palm opens again (a
    // stamp of 0 would still let fists pull in the run's first 0.4 s).
    static constexpr float Spent = -std::numeric_limits<float>::infinity();
    float _palmOpenTimeStamp = Spent, _pieceDetectedTimeStamp = 0.0f;
    std::vector<PieceView*> _loose;  // reused every frame
};

}  // namespace Tessorin
