/*
 * Moves the model in two steps after each frame: Pose renews the joints' targets from the tracked
 * bones, and Lerp then carries the joints toward those targets. A locked finger skips the first
 * step but not the second. The locks are set at the end of the pass, so they shape the next one.
 * Both steps find joints through a map filled at start, and a joint missing from it is skipped.
 */
#include "input/HandPoser.h"

#include "core/base/Globals.h"
#include "core/headset/VrUtils.h"
#include "core/state/State.h"
#include "engine/core/World.h"
#include "input/Controller.h"
#include "input/HandTracking.h"

namespace {

using B = BoneId;
constexpr B kThumb[] = {B::Hand_Thumb0, B::Hand_Thumb1, B::Hand_Thumb2, B::Hand_Thumb3};
constexpr B kIndex[] = {B::Hand_Index1, B::Hand_Index2, B::Hand_Index3};
constexpr B kMiddle[] = {B::Hand_Middle1, B::Hand_Middle2, B::Hand_Middle3};
constexpr B kRing[] = {B::Hand_Ring1, B::Hand_Ring2, B::Hand_Ring3};
constexpr B kPinky[] = {B::Hand_Pinky0, B::Hand_Pinky1, B::Hand_Pinky2, B::Hand_Pinky3};

constexpr int kHandStyleOverlay = 2;

}  // namespace

void HandPoser::onStarted() {
    for (HandBone& b : _handBones) {
        const auto i = static_cast<std::size_t>(b.id);
        // The map points into _handBones, so that vector must not grow or be replaced after this.
        // Id 0 is Invalid and is left out; if an id occurs twice, the first entry stays.
        if (i > 0 && i < _jointMap.size() && !_jointMap[i]) _jointMap[i] = &b.bone;
    }
}

LerpedTransform* HandPoser::Joint(BoneId id) const {
    const auto i = static_cast<std::size_t>(id);
    return i < _jointMap.size() ? _jointMap[i] : nullptr;
}

// Without a state the three settings read as smoothing off, passthrough off and style 0.
bool HandPoser::HandSmoothing() { return state() && state()->settings.handSmoothing.Get(); }
bool HandPoser::Passthrough() { return state() && state()->settings.passthrough.Get(); }
int HandPoser::HandStyle() { return state() ? state()->settings.handStyle.Get() : 0; }

const LerpValues& HandPoser::GetLerpValues() {
    // The SDK is tested first, so on pico the passthrough setting has no say in the rates.
    if (VrUtils::GetSDK() == SDK::pico) return lerpValuesPico;
    return Passthrough() ? highConfidenceValues : lerpValues;
}

void HandPoser::LockFingers() { _lockThumb = _lockIndex = true; }

void HandPoser::LockFingers(Finger grabbingFinger) {
    // This adds locks and clears none; a finger other than index or middle locks the thumb alone.
    _lockThumb = true;
    if (grabbingFinger == Finger::index) _lockIndex = true;
    if (grabbingFinger == Finger::middle) _lockMiddle = true;
}

void HandPoser::ReleaseFingers() { _lockThumb = _lockIndex = _lockMiddle = false; }

bool HandPoser::TryGetPosedBone(BoneId id, engine::Transform*& bone) const {
    const LerpedTransform* joint = Joint(id);
    bone = joint ? joint->Transform.get() : nullptr;
    return bone != nullptr;
}

void HandPoser::PoseWrist() { TrySetBonePose(B::Hand_Start, true); }

void HandPoser::TrySetBonePose(BoneId id, bool setPos) {
    LerpedTransform* joint = Joint(id);
    HandTracking* tracking = HandTracking::I();
    engine::Transform* tracked = nullptr;
    // If the joint or its tracked bone is missing, the joint keeps its earlier targets.
    if (!joint || !tracking || !tracking->TryGetBone(hand, id, tracked)) return;
    if (id == B::Hand_Start) {
        joint->UpdateRotRelativeToModel(tracked->rotation());
    } else {
        // Relative to the tracked skeleton's parent bone, whatever holds the tracked objects.
        engine::Transform* parent = nullptr;
        // Without a tracked parent the identity stands in (w comes first), so the bone's rotation
        // is taken as it is.
        const engine::Quaternion parentRot = tracking->TryGetBone(hand, BoneParent(id), parent)
                                                 ? parent->rotation()
                                                 : engine::Quaternion(1.f, 0.f, 0.f, 0.f);
        joint->UpdateRot(tracked->rotation(), parentRot);
    }
    if (setPos) joint->UpdatePos(tracked->position());
}

void HandPoser::Pose() {
    TrySetBonePose(B::Hand_Start, true);
    auto pose = [&](bool locked, auto& bones) {
        if (locked) return;
        // Fingers pass false and get no position target, so the model keeps its own segment
        // lengths.
        for (BoneId id : bones) TrySetBonePose(id, false);
    };
    pose(_lockThumb, kThumb);
    pose(_lockIndex, kIndex);
    pose(_lockMiddle, kMiddle);
    pose(_lockRing, kRing);
    pose(_lockPinky, kPinky);
}

void HandPoser::Lerp() {
    const Tessorin::Controller* controller = _controller.get();
    const bool holding = controller && controller->IsGrabbing();
    const LerpValues& rates = GetLerpValues();
    // The puzzle is tested before the piece, so its rate wins if both flags are set.
    const float wristRate = controller && controller->IsGrabbingPuzzle() ? rates.WristGrabbingPuzzle
                            : controller && controller->IsGrabbingPiece() ? rates.WristGrabbing
                                                                           : rates.Wrist;
    const float jointRate = holding ? rates.JointGrabbing : rates.Joint;
    const bool smooth = HandSmoothing();
    const float dt = world().clock().unscaledDeltaTime();
    // The wrist moves in position and rotation, the finger joints below in rotation alone.
    if (LerpedTransform* wrist = Joint(B::Hand_Start)) {
        wrist->LerpPos(wristRate, smooth, dt);
        wrist->LerpRot(wristRate, smooth, dt);
    }
    // Locked fingers go on toward their last targets.
    auto move = [&](auto& bones) {
        for (BoneId id : bones)
            if (LerpedTransform* joint = Joint(id)) joint->LerpRot(jointRate, smooth, dt);
    };
    move(kThumb);
    move(kIndex);
    move(kMiddle);
    move(kRing);
    move(kPinky);
}

void HandPoser::onAfterFrame() {
    HandTracking* tracking = HandTracking::I();
    if (tracking && tracking->IsActive() && tracking->BonesInitialized()) {
        const float s = tracking->HandScale(hand);
        // Applied before the confidence test, so the model's size is updated even while its pose
        // is held.
        transform().setLocalScale(engine::Vector3(s));
        const bool holding = _controller && _controller->IsGrabbing();
        const bool smooth = HandSmoothing();
        const float floor = holding ? (smooth ? Globals::MinHtConfidenceHeldLerping : Globals::MinHtConfidenceHeld)
                                    : (smooth ? Globals::MinHtConfidenceLerping : Globals::MinHtConfidence);
        // The tracked flag is needed besides the mean, which lags: one lost frame after 19 at full
        // confidence still averages 0.95. A mean exactly at the floor does not pose the hand.
        if (tracking->IsTracking(hand) && tracking->GetTrackingConfidence(hand) > floor) {
            // Targets are renewed first, so this frame's movement already heads for the newest
            // ones.
            Pose();
            Lerp();
        }
    }
    // The locks take effect in the next frame.
    const bool holding = _controller && _controller->IsGrabbing();
    // Runs even when tracking is off. While something is held, passthrough with style 0 releases
    // the fingers, and passthrough with style 2 locks them, as does passthrough off. With nothing
    // held, locks set by other callers end here too.
    if (holding && !(Passthrough() && HandStyle() != kHandStyleOverlay))
        LockFingers();
    else
        ReleaseFingers();
}
