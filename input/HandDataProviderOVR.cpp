/*
 * Answers most queries by asking the headset at the moment of the call, and keeps state where an
 * answer needs memory: the bone maps, the stored pinches, the queued confidences and the scales.
 * Starting sets up the repeating scale read and the end-of-frame routine. The frame step fills
 * both bone maps once the two skeletons are ready, then queues one confidence per hand. The pinch
 * edges compare the live pinch with the state stored when the last frame ended, so storing has to
 * follow the frame's queries.
 */
#include "input/HandDataProviderOVR.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/headset/TrackedHand.h"

namespace {

platform::TrackedHand Sdk(Hand hand) {
    return platform::TrackedHand::of(hand == Hand::right ? platform::Side::Right : platform::Side::Left);
}

float ConfidenceValue(platform::TrackingConfidence c) {
    switch (c) {
        case platform::TrackingConfidence::Low: return 0.5f;
        case platform::TrackingConfidence::High: return 1.0f;
    }
    // Reached for a value that is neither Low nor High; it then counts the same as an untracked
    // hand.
    return 0.0f;
}

// The headset's bone ids the game takes, and what it calls them; the forearm stub has
// no counterpart.
BoneId FromSdk(platform::SkeletonBoneId id) {
    // From 2 to 23 both enums use the same number, so a cast is enough: 2 is Hand_Thumb0 on both
    // sides. 0 moves to Hand_Start, while 1 and anything above 23 give Invalid.
    const int i = static_cast<int>(id);
    if (i == 0) return BoneId::Hand_Start;
    if (i >= 2 && i <= 23) return static_cast<BoneId>(i);
    return BoneId::Invalid;
}

}  // namespace

bool HandDataProviderOVR::IsActive() const { return platform::TrackedHand::handTrackingEnabled(); }

bool HandDataProviderOVR::IsTracking(Hand hand) const { return Sdk(hand).isTracked(); }

bool HandDataProviderOVR::TryGetBone(Hand hand, BoneId id, engine::Transform*& bone) const {
    bone = GetBones(hand).find(id);
    return bone != nullptr;
}

engine::Transform& HandDataProviderOVR::GetBoneUnsafe(Hand hand, BoneId id) const {
    engine::Transform* bone = GetBones(hand).find(id);
    if (!bone) throw std::out_of_range("no such bone in the hand's map");
    return *bone;
}

float HandDataProviderOVR::GetHandConfidence(Hand hand) const {
    const platform::TrackedHand h = Sdk(hand);
    // The tracked flag is tested first, so whatever confidence the headset holds for a lost hand
    // does not count.
    return h.isTracked() ? ConfidenceValue(h.handConfidence()) : 0.0f;
}

float HandDataProviderOVR::GetFingerTrackingConfidence(Hand hand, Finger finger) const {
    const platform::TrackedHand h = Sdk(hand);
    if (!h.isTracked()) return 0.0f;
    // The cast needs Finger and the platform's HandFinger to number the fingers alike.
    return ConfidenceValue(h.fingerConfidence(static_cast<platform::HandFinger>(finger)));
}

bool HandDataProviderOVR::IsPinching(Hand hand, Finger finger) const {
    return Sdk(hand).isPinching(static_cast<platform::HandFinger>(finger));
}

bool HandDataProviderOVR::PinchDown(Hand hand, Finger finger) const {
    // True on every query of the frame in which the pinch begins, because the stored state does
    // not change until that frame ends.
    return IsPinching(hand, finger) && !_pinchValues[Index(hand)][static_cast<int>(finger)];
}

bool HandDataProviderOVR::PinchUp(Hand hand, Finger finger) const {
    return !IsPinching(hand, finger) && _pinchValues[Index(hand)][static_cast<int>(finger)];
}

bool HandDataProviderOVR::SystemGestureInProgress(Hand hand) const { return Sdk(hand).isSystemGestureInProgress(); }

float HandDataProviderOVR::FrameConfidence(Hand hand) const {
    // The weights 1.5 + 1 + 1 add up to 3.5, which keeps the result within 0 to 1. Hand high,
    // thumb low and index high give (1.5 + 0.5 + 1) / 3.5, about 0.86.
    return (GetHandConfidence(hand) * 1.5f + GetFingerTrackingConfidence(hand, Finger::thumb) +
            GetFingerTrackingConfidence(hand, Finger::index)) /
           3.5f;
}

void HandDataProviderOVR::RefreshHandScales() {
    for (Hand hand : {Hand::left, Hand::right}) {
        // An untracked hand, a failed read or a non-finite scale goes back to 1 instead of keeping
        // the last scale read.
        float scale = 1.0f;
        platform::TrackedHand::State state;
        if (IsTracking(hand) &&
            platform::TrackedHand::tryGetHandState(hand == Hand::right ? platform::Side::Right : platform::Side::Left,
                                                   state) &&
            std::isfinite(state.handScale))
            scale = state.handScale;
        _scale[Index(hand)] = scale;
    }
}

void HandDataProviderOVR::onStarted() {
    invokeRepeating([this] { RefreshHandScales(); }, 0.0f, kScaleRefreshSeconds);
    startRoutine(StorePinchesAtEndOfEachFrame());
}

bool HandDataProviderOVR::CanInitialise() const {
    const HandSkeletonBones* left = _ovrSkeletonLeft.get();
    const HandSkeletonBones* right = _ovrSkeletonRight.get();
    // Both skeletons have to be ready because one flag covers both maps; that flag also makes the
    // fill happen once.
    return IsActive() && left && right && left->IsInitialized() && right->IsInitialized() && !_bonesInitialized;
}

void HandDataProviderOVR::InitialiseBones() {
    engine::log::info("[HandDataProviderOVR] Initializing bones");
    for (int s = 0; s < 2; ++s) {
        // Both references are dereferenced here, so CanInitialise must have returned true just
        // before.
        const HandSkeletonBones& skeleton = s == 0 ? *_ovrSkeletonLeft : *_ovrSkeletonRight;
        BoneMap& map = s == 0 ? _bonesLeft : _bonesRight;
        for (int i = 0; i < platform::SkeletonBoneCount; ++i) {
            const auto sdkId = static_cast<platform::SkeletonBoneId>(i);
            const BoneId id = FromSdk(sdkId);
            // A bone the skeleton lacks stays out of the map, and TryGetBone then answers false
            // for it.
            if (engine::Transform* t = skeleton.Bone(sdkId); t && id != BoneId::Invalid) map.put(id, *t);
        }
    }
    _bonesInitialized = true;
}

void HandDataProviderOVR::onFrame() {
    if (CanInitialise()) InitialiseBones();
    if (!IsActive() || !_bonesInitialized) return;
    // An untracked hand queues 0, so the mean sinks step by step: 15 frames at 1 and 5 untracked
    // ones average 0.75.
    for (Hand hand : {Hand::left, Hand::right}) _confidence[Index(hand)].Enqueue(FrameConfidence(hand));
}

void HandDataProviderOVR::StorePinches() {
    if (!IsActive() || !_bonesInitialized) return;
    for (Hand hand : {Hand::left, Hand::right})
        for (int f = 0; f < kFingerCount; ++f) _pinchValues[Index(hand)][f] = IsPinching(hand, static_cast<Finger>(f));
}

// The stored states are taken once the frame is over, so an edge is seen by every query
// of the frame it happened in, after-frame steps included.
engine::Routine HandDataProviderOVR::StorePinchesAtEndOfEachFrame() {
    for (;;) {
        // The wait comes before the store. Storing at the start of a frame would make the stored
        // state equal the live one and hide the edge.
        co_await engine::end_of_frame();
        StorePinches();
    }
}
