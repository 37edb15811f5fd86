#include "play/HandPullForce.h"

#include "core/framework/SceneFinder.h"
#include "core/state/State.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "input/ButtonPusher.h"
#include "input/HandTracking.h"
#include "input/Player.h"
#include "play/FingerGrabber.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"

namespace Tessorin {

void HandPullForce::Setup(ButtonPusher* buttonPusher) { _buttonPusher = buttonPusher; }

void HandPullForce::ForceSetup() {
    SceneFinder* finder = SceneFinder::I();
    if (!finder) return;
    if (Player* player = finder->player().get()) _head = player->cameraRig.head;
    _pieceCollection = finder->pieceCollection();
}

bool HandPullForce::CanPull() const {
    const ButtonPusher* pusher = _buttonPusher.get();
    const FingerGrabber* grabber = _fingerGrabber.get();
    return !(pusher && pusher->IsHovering()) && !(grabber && grabber->closestPiece);
}

bool HandPullForce::CanPullPiece() const { return pullCandidate && _palmOpen; }

bool HandPullForce::FindBones() {
    if (_middleTip && _middleBottom && _wrist) return true;
    const HandTracking* ht = HandTracking::I();
    engine::Transform* bone = nullptr;
    ht->TryGetBone(hand, BoneId::Hand_Middle_Tip, bone);
    _middleTip = bone;
    ht->TryGetBone(hand, BoneId::Hand_Middle1, bone);
    _middleBottom = bone;
    ht->TryGetBone(hand, BoneId::Hand_Start, bone);
    _wrist = bone;
    return false;  // the bones found count from the next frame on
}

void HandPullForce::onFrame() {
    const HandTracking* ht = HandTracking::I();
    const State* s = state();
    if (!IsSetup() || !ht || !ht->IsActive() || !s || !s->tutorialModel.introStepsCompleted()) return;
    if (!FindBones()) return;
    const engine::Transform* head = _head.get();
    if (!head) return;
    const float now = world().clock().unscaledTime();
    const engine::Vector3 wrist = _wrist->position();

    // The tracked skeletons face the palm along the wrist's -y on both hands (the left
    // hand mirrors positions, not axes).
    const engine::Vector3 palmNormal = -_wrist->up();
    _palmFacingFace = glm::dot(palmNormal, head->position() - wrist) > 0.0f;
    const float curls[] = {ht->GetFingerCurl(hand, Finger::middle), ht->GetFingerCurl(hand, Finger::index),
                           ht->GetFingerCurl(hand, Finger::ring)};
    _palmOpen = _palmClosed = true;
    for (float curl : curls) {
        _palmOpen = _palmOpen && curl < CurlTresholdOpen;
        _palmClosed = _palmClosed && curl > CurlTresholdToPull;
    }
    const engine::Vector3 middleBase = _middleBottom->position();
    _middleCheckPos = wrist + engine::normalized(_middleTip->position() - wrist) * 2.0f * glm::distance(middleBase, wrist);
    if (_palmOpen) _palmOpenTimeStamp = now;

    if (!_palmFacingFace || !CanPull()) {
        pullCandidate = nullptr;
        return;
    }
    PieceView* piece = nullptr;
    if (TryGetClosestPiece(piece)) {
        pullCandidate = piece;
        _pieceDetectedTimeStamp = now;
        if (_palmClosed && now - _palmOpenTimeStamp < GestureTimeframe) {
            if (engine::Rigidbody* body = piece->rigidBody.get())
                body->addForce(PullImpulseFactor * (middleBase - piece->transform().position()), engine::ForceMode::Impulse);
            _palmOpenTimeStamp = Spent;  // one fist pulls once
        }
    } else if (pullCandidate && now - _pieceDetectedTimeStamp > PieceDetectionTimeFrame) {
        pullCandidate = nullptr;
    }
}

bool HandPullForce::TryGetClosestPiece(PieceView*& piece) {
    piece = nullptr;
    const PieceCollection* collection = _pieceCollection.get();
    const engine::Transform* head = _head.get();
    if (!collection || !head) return false;
    const engine::Vector3 eye = head->position(), forward = head->forward();
    const engine::Vector3 toAim = _middleCheckPos - eye;
    float best = MinAngleToPull;
    collection->GetLoosePieces(_loose);
    for (PieceView* candidate : _loose) {
        const engine::Vector3 at = candidate->transform().position();
        const float angle = engine::angle(toAim, at - eye);
        if (angle >= best || glm::distance(at, _middleCheckPos) <= MinDistFromPiece ||
            engine::angle(forward, at - eye) >= MinLineOfSightAngle)
            continue;
        best = angle;
        piece = candidate;
    }
    return piece != nullptr;
}

}  // namespace Tessorin
