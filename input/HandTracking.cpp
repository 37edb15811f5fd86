/*
 * Forwards hand queries to the data provider set in the scene and gives a neutral answer when
 * there is none, except GetBoneUnsafe, which throws. The thumb measurements are built on
 * TryGetBone, so they need no provider check of their own. The frame and after-frame steps each
 * keep their own flag and so announce changes independently.
 */
#include "input/HandTracking.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
// GetBones returns a reference, so the empty answer needs an object that outlives the call.
const BoneMap kNoBones{};
struct SharedHandTracking {
    engine::Ref<HandTracking> instance;
};
}  // namespace

HandTracking* HandTracking::I() {
    engine::World* world = engine::World::currentOrNull();
    const SharedHandTracking* shared = world ? world->services().find<SharedHandTracking>() : nullptr;
    return shared ? shared->instance.get() : nullptr;
}

void HandTracking::onCreated() {
    SharedHandTracking& shared = world().services().get<SharedHandTracking>();
    // A second facade created in the same world leaves the registered one in place.
    if (!shared.instance) shared.instance = this;
}

const BoneMap& HandTracking::GetBones(Hand hand) const { return Data() ? Data()->GetBones(hand) : kNoBones; }

bool HandTracking::TryGetBone(Hand hand, BoneId id, engine::Transform*& bone) const {
    // Cleared first so that the caller does not keep an old pointer when there is no provider to
    // write one.
    bone = nullptr;
    return Data() && Data()->TryGetBone(hand, id, bone);
}

engine::Transform& HandTracking::GetBoneUnsafe(Hand hand, BoneId id) const {
    if (!Data()) throw std::out_of_range("no hand data provider");
    return Data()->GetBoneUnsafe(hand, id);
}

BoneId HandTracking::FingerToFingerTipId(Finger finger) {
    switch (finger) {
        case Finger::index: return BoneId::Hand_Index_Tip;
        case Finger::middle: return BoneId::Hand_Middle_Tip;
        case Finger::ring: return BoneId::Hand_Ring_Tip;
        case Finger::pinky: return BoneId::Hand_Pinky_Tip;
        // The thumb lands here, so its distance to the thumb compares the tip with itself and
        // gives 0.
        default: return BoneId::Hand_Thumb_Tip;
    }
}

float HandTracking::GetDistanceToThumb(Hand hand, Finger finger) const {
    engine::Transform* thumb = nullptr;
    engine::Transform* tip = nullptr;
    // Callers must rule out the negative result before comparing with a threshold: -1 is less than
    // 0.02 and would pass for touching fingers.
    if (!TryGetBone(hand, BoneId::Hand_Thumb_Tip, thumb) || !TryGetBone(hand, FingerToFingerTipId(finger), tip))
        return -1.0f;
    return glm::distance(thumb->position(), tip->position());
}

engine::Vector3 HandTracking::GetMidPointToThumb(Hand hand, Finger finger) const {
    engine::Transform* thumb = nullptr;
    engine::Transform* tip = nullptr;
    if (!TryGetBone(hand, BoneId::Hand_Thumb_Tip, thumb) || !TryGetBone(hand, FingerToFingerTipId(finger), tip))
        return engine::Vector3{0.0f};
    return (thumb->position() + tip->position()) * 0.5f;
}

void HandTracking::onFrame() {
    const bool active = IsActive();
    if (active == _isActive) return;
    // Stored before the event goes out, so a handler that leads back here finds no second change.
    // The flag starts false, so a provider that is inactive from the start announces nothing.
    _isActive = active;
    OnActiveChanged(active);
}

void HandTracking::onAfterFrame() {
    // Asks the provider again instead of reusing the frame step's result, so a change that falls
    // between the two steps is announced here first.
    const bool active = IsActive();
    if (active == _isActiveLate) return;
    _isActiveLate = active;
    OnActiveChangedLate(active);
}
