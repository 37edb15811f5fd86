/*
 * Turns the distance between thumb tip and index tip into click down and click up on an
 * interaction listener. Each frame looks up missing tips, picks the closest touched piece and
 * counts frames of good tracking before the base grabber's frame runs. CheckInteractions looks for
 * a release while a grab is active and for a new grab otherwise. A grab records its starting
 * distance, and the release test measures the opening against that. A piece just placed, disabled
 * grabbing or a controller that is creating skips the whole frame step.
 */
#include "play/FingerGrabber.h"

#include <algorithm>

#include "core/base/Globals.h"
#include "core/models/InputModel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "input/BoneId.h"
#include "input/Controller.h"
#include "input/FingerTips.h"
#include "input/HandTracking.h"
#include "input/HoverHelper.h"
#include "input/InputManager.h"
#include "interaction/InteractionListener.h"
#include "play/PieceView.h"

namespace Tessorin {

namespace {
constexpr std::size_t kTipSlots = 8;
}

FingerGrabber::FingerGrabber() {
    // Room reserved up front lets the per-frame hover queries fill the lists without allocating
    // while they stay within eight entries.
    thumbListeners.reserve(kTipSlots);
    indexListeners.reserve(kTipSlots);
}

float FingerGrabber::ReleaseThreshold(float s) {
    // A grab started at 0.075 is halfway: t = 0.5 gives a threshold of 0.0155, so openings beyond
    // 0.0905 count towards release.
    const float t = (s - ReleaseDistLowerLimit) / (ReleaseDistUpperLimit - ReleaseDistLowerLimit);
    return t < 0.0f ? MaxReleaseTreshold : MaxReleaseTreshold + std::min(t, 1.0f) * (MinReleaseTreshold - MaxReleaseTreshold);
}

void FingerGrabber::onStarted() {
    Grabber::onStarted();
    if (HandTracking* ht = HandTracking::I())
        connections() += ht->OnActiveChanged.subscribe([this](bool active) { RemoveClosestPieceIfHTOff(active); });
}

void FingerGrabber::RemoveClosestPieceIfHTOff(bool active) {
    if (!active) closestPiece = nullptr;
}

void FingerGrabber::FindTips() {
    HandTracking* ht = HandTracking::I();
    if (!ht) return;
    engine::Transform* bone = nullptr;
    // Only an empty reference is looked up, so a bone that was not available yet is tried again on
    // later frames.
    if (!_thumbTip && ht->TryGetBone(GetHand(), BoneId::Hand_Thumb_Tip, bone)) _thumbTip = bone;
    if (!_indexTip && ht->TryGetBone(GetHand(), BoneId::Hand_Index_Tip, bone)) _indexTip = bone;
}

void FingerGrabber::UpdateClosestPiece() {
    // A held listener takes precedence over whatever the hand touches, so users of closestPiece
    // keep seeing the held piece.
    if (_hasActiveGrab) {
        if (InteractionListener* listener = _activeGrab.listener.get()) {
            closestListener = listener;
            closestPiece = listener->getComponentInParent<PieceView>();
        }
        return;
    }
    if (Touches().empty()) {
        closestPiece = nullptr;
        closestListener = nullptr;
        return;
    }
    // The nearest touched piece at its last contact entry.
    const Touch* best = nullptr;
    PieceView* bestPiece = nullptr;
    for (const Touch& t : Touches()) {
        InteractionListener* listener = t.listener.get();
        PieceView* piece = listener ? listener->getComponentInParent<PieceView>() : nullptr;
        // Touches without a piece are passed over, and on equal distances the earlier touch stays.
        if (!piece || (best && t.distance >= best->distance)) continue;
        best = &t;
        bestPiece = piece;
    }
    if (!best) return;
    closestListener = best->listener;
    closestPiece = bestPiece;
}

void FingerGrabber::onFrame() {
    const Controller* c = controller.get();
    const float now = world().clock().unscaledTime();
    if (c && now - c->lastPlacedPieceOnGridTimeStamp < CoolDownAfterPlacePiece) return;
    if (_input && !_input->grabEnabled()) return;
    if (c && c->IsCreating()) return;
    FindTips();
    UpdateClosestPiece();
    HandTracking* ht = HandTracking::I();
    // One frame of poor confidence restarts the count; CheckInteractUp allows no release until it
    // is back at three.
    if (ht && ht->GetTrackingConfidence(GetHand()) < Globals::MinReleaseConfidence) _highConfidenceFrames = 0;
    else ++_highConfidenceFrames;
    Grabber::onFrame();
}

void FingerGrabber::CheckInteractions() {
    if (_hasActiveGrab) CheckInteractUp();
    else CheckDownDistanceGrab();
}

void FingerGrabber::CheckDownDistanceGrab() {
    FingerTips* tips = fingerTips.get();
    HoverHelper* thumb = tips ? tips->thumbHover.get() : nullptr;
    HoverHelper* index = tips ? tips->indexHover.get() : nullptr;
    engine::Transform* thumbTip = _thumbTip.get();
    engine::Transform* indexTip = _indexTip.get();
    if (!thumb || !index || !thumbTip || !indexTip) return;
    // The single & makes both queries run. With && a thumb over nothing would skip the index query
    // and leave indexListeners as an earlier frame filled it.
    const bool both = thumb->HoveringOverLayer(pieceLayer, thumbListeners) & index->HoveringOverLayer(pieceLayer, indexListeners);
    InteractionListener* closest = closestListener.get();
    auto holds = [](const std::vector<InteractionListener*>& list, const InteractionListener* l) {
        return std::find(list.begin(), list.end(), l) != list.end();
    };
    // When a tip leaves the target, the widest opening is forgotten, so only closing done with
    // both tips on it can grab.
    if (!both || (closest && (!holds(thumbListeners, closest) || !holds(indexListeners, closest)))) {
        _grabDistance = 0.0f;
        return;
    }
    InteractionListener* common = nullptr;
    for (InteractionListener* l : thumbListeners)
        if (holds(indexListeners, l)) {
            common = l;
            break;
        }
    if (!common) return;
    const float d = engine::distance(thumbTip->position(), indexTip->position());
    // Fingers seen 0.05 apart grab once they are closer than 0.04. On the first frame d is itself
    // the widest opening, so only TriggerDown can grab then.
    _grabDistance = std::max(_grabDistance, d);
    InputManager* input = InputManager::I();
    if (!(d < _grabDistance - GrabTreshold) && !(input && input->TriggerDown(GetHand()))) return;
    InteractionListener* listener = closest ? closest : common;
    // The grab is recorded before ClickDown because the click's handlers may call back into this
    // grabber, where Release does nothing without an active grab.
    _activeGrab = GrabData{listener, Finger::index, indexTip, d, 0.0f};
    _hasActiveGrab = true;
    listener->ClickDown(GetInteractionData());
    OnGrabStart(_activeGrab);
    _grabDistance = 0.0f;
}

void FingerGrabber::CheckInteractUp() {
    HandTracking* ht = HandTracking::I();
    const Hand hand = GetHand();
    const bool pinching = ht && ht->IsPinching(hand, Finger::index) && ht->GetTrackingConfidence(hand) > Globals::MinConfForPinch;
    // Poor tracking or a reported pinch clears the count, so the frames of opening must follow
    // each other without a break.
    if (_highConfidenceFrames < MinHighConfidenceFrames || pinching) {
        _releaseFrames = 0;
        return;
    }
    engine::Transform* thumbTip = _thumbTip.get();
    engine::Transform* tip = _activeGrab.grabbingTip.get();
    if (!thumbTip || !tip) return;
    const float s = _activeGrab.grabStartDistance;
    _releaseTreshold = ReleaseThreshold(s);
    const float d = engine::distance(thumbTip->position(), tip->position());
    _releaseFrames = d > s + _releaseTreshold ? _releaseFrames + 1 : 0;
    // A much tighter pinch becomes the new reference from the next frame. A grab started at 0.1
    // that closes to 0.03 then counts as opening beyond 0.051 instead of about 0.112.
    if (d < std::max(s - RepositionReleaseDistTreshold, 0.0075f)) _activeGrab.grabStartDistance = d;
    if (_releaseFrames > MinFramesToRelease) Release(true);
}

void FingerGrabber::Release(bool clickUpInteracted) {
    if (!_hasActiveGrab) return;
    // Cleared first: the click up below comes back here through the grab action.
    _hasActiveGrab = false;
    InteractionListener* listener = _activeGrab.listener.get();
    _activeGrab = GrabData{};
    _releaseFrames = 0;
    // A hand-over passes false: the object stays held by the other hand, so no click up may reach
    // its listener, but OnGrabEnd still fires.
    if (listener && clickUpInteracted) listener->ClickUp(GetInteractionData());
    OnGrabEnd();
}

}  // namespace Tessorin
