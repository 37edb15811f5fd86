#include "platform/backend/HandSkeleton.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Rotation.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

namespace {

using B = SkeletonBoneId;

struct RestBone {
    B id;
    B parent;
    engine::Vector3 offset;  // right hand, palm down, fingers along +z; the left hand mirrors x
};

// A plausible adult hand, metres. The thumb sits on the -x side of a right hand.
constexpr RestBone kRest[] = {
    {B::WristRoot, B::Invalid, {0.0f, 0.0f, 0.0f}},
    {B::ForearmStub, B::WristRoot, {0.0f, 0.0f, -0.05f}},
    {B::Thumb0, B::WristRoot, {-0.02f, -0.005f, 0.02f}},
    {B::Thumb1, B::Thumb0, {-0.015f, 0.0f, 0.015f}},
    {B::Thumb2, B::Thumb1, {0.0f, 0.0f, 0.03f}},
    {B::Thumb3, B::Thumb2, {0.0f, 0.0f, 0.03f}},
    {B::Index1, B::WristRoot, {-0.012f, 0.0f, 0.09f}},
    {B::Index2, B::Index1, {0.0f, 0.0f, 0.04f}},
    {B::Index3, B::Index2, {0.0f, 0.0f, 0.025f}},
    {B::Middle1, B::WristRoot, {0.0f, 0.0f, 0.092f}},
    {B::Middle2, B::Middle1, {0.0f, 0.0f, 0.045f}},
    {B::Middle3, B::Middle2, {0.0f, 0.0f, 0.028f}},
    {B::Ring1, B::WristRoot, {0.012f, 0.0f, 0.088f}},
    {B::Ring2, B::Ring1, {0.0f, 0.0f, 0.04f}},
    {B::Ring3, B::Ring2, {0.0f, 0.0f, 0.026f}},
    {B::Pinky0, B::WristRoot, {0.02f, 0.0f, 0.03f}},
    {B::Pinky1, B::Pinky0, {0.004f, 0.0f, 0.05f}},
    {B::Pinky2, B::Pinky1, {0.0f, 0.0f, 0.03f}},
    {B::Pinky3, B::Pinky2, {0.0f, 0.0f, 0.02f}},
    {B::ThumbTip, B::Thumb3, {0.0f, 0.0f, 0.025f}},
    {B::IndexTip, B::Index3, {0.0f, 0.0f, 0.02f}},
    {B::MiddleTip, B::Middle3, {0.0f, 0.0f, 0.022f}},
    {B::RingTip, B::Ring3, {0.0f, 0.0f, 0.02f}},
    {B::PinkyTip, B::Pinky3, {0.0f, 0.0f, 0.018f}},
};

// The three joints of each finger that bend when it curls.
constexpr B kCurlJoints[FingerCount][3] = {
    {B::Thumb1, B::Thumb2, B::Thumb3},
    {B::Index1, B::Index2, B::Index3},
    {B::Middle1, B::Middle2, B::Middle3},
    {B::Ring1, B::Ring2, B::Ring3},
    {B::Pinky1, B::Pinky2, B::Pinky3},
};

constexpr B kTips[FingerCount] = {B::ThumbTip, B::IndexTip, B::MiddleTip, B::RingTip, B::PinkyTip};

}  // namespace

engine::Vector3 BoneNode::position() const {
    engine::Vector3 p = _localPosition;
    for (const BoneNode* n = _parent; n; n = n->_parent) p = n->_localPosition + n->_localRotation * p;
    if (_skeleton) p = _skeleton->origin().position + _skeleton->origin().rotation * p;
    return p;
}

engine::Quaternion BoneNode::rotation() const {
    engine::Quaternion q = _localRotation;
    for (const BoneNode* n = _parent; n; n = n->_parent) q = n->_localRotation * q;
    if (_skeleton) q = _skeleton->origin().rotation * q;
    return q;
}

engine::Vector3 BoneNode::forward() const { return rotation() * engine::Vector3(0.0f, 0.0f, 1.0f); }
engine::Vector3 BoneNode::up() const { return rotation() * engine::Vector3(0.0f, 1.0f, 0.0f); }
engine::Vector3 BoneNode::right() const { return rotation() * engine::Vector3(1.0f, 0.0f, 0.0f); }

HandSkeleton::HandSkeleton(Side side) : _side(side) { build(); }

HandSkeleton& HandSkeleton::of(Side side) { return installed<HeadsetBackend>().skeleton(side); }

void HandSkeleton::build() {
    const float mirror = _side == Side::Left ? -1.0f : 1.0f;
    for (const RestBone& r : kRest) {
        BoneNode& node = _bones[static_cast<int>(r.id)];
        node._id = r.id;
        node._skeleton = this;
        node._parent = r.parent == B::Invalid ? nullptr : &_bones[static_cast<int>(r.parent)];
        _restPositions[static_cast<int>(r.id)] = {r.offset.x * mirror, r.offset.y, r.offset.z};
        node._localPosition = _restPositions[static_cast<int>(r.id)];
    }
}

const BoneNode* HandSkeleton::bone(SkeletonBoneId id) const {
    const int i = static_cast<int>(id);
    if (i < 0 || i >= SkeletonBoneCount) return nullptr;
    return &_bones[i];
}

void HandSkeleton::apply(const Pose& wrist, const std::array<float, FingerCount>& curlDegrees, int pinchFinger) {
    BoneNode& root = _bones[static_cast<int>(B::WristRoot)];
    root._localPosition = wrist.position;
    root._localRotation = wrist.rotation;
    const bool pinching = pinchFinger > 0 && pinchFinger < FingerCount;
    for (int f = 0; f < FingerCount; ++f) setCurl(f, curlDegrees[f]);
    _bones[static_cast<int>(B::Thumb0)]._localRotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    if (pinching) pinchThumbAnd(pinchFinger);
}

void HandSkeleton::setCurl(int finger, float degreesPerJoint) {
    // Bending about the bone's x axis turns +z toward -y, into the palm.
    const engine::Quaternion bend = glm::angleAxis(glm::radians(degreesPerJoint), engine::Vector3(1.0f, 0.0f, 0.0f));
    for (B joint : kCurlJoints[finger]) _bones[static_cast<int>(joint)]._localRotation = bend;
}

// Curls the finger until its tip is within the thumb's reach, bends the thumb until its
// tip is as far from its base as the finger's tip, then turns the whole thumb at its
// base onto the finger's tip: the tips meet.
void HandSkeleton::pinchThumbAnd(int finger) {
    const BoneNode& base = _bones[static_cast<int>(B::Thumb0)];
    const BoneNode& thumbTip = _bones[static_cast<int>(B::ThumbTip)];
    const BoneNode& fingerTip = _bones[static_cast<int>(kTips[finger])];
    // Lengths are measured in the skeleton's space without the origin; they do not
    // depend on the wrist's pose.
    auto chord = [&](const BoneNode& tip) { return glm::length(localToSkeleton(tip) - localToSkeleton(base)); };
    // Finds the curl in [0, 90] at which `length` (shrinking as the curl grows) is `want`.
    auto solve = [&](int f, const BoneNode& tip, float want) {
        float lo = 0.0f, hi = 90.0f;
        for (int i = 0; i < 30; ++i) {
            const float mid = (lo + hi) * 0.5f;
            setCurl(f, mid);
            (chord(tip) > want ? lo : hi) = mid;
        }
        setCurl(f, (lo + hi) * 0.5f);
    };
    setCurl(0, 0.0f);
    const float reach = chord(thumbTip);
    solve(finger, fingerTip, reach * 0.9f);
    solve(0, thumbTip, chord(fingerTip));
    const engine::Quaternion toWrist = glm::inverse(_bones[static_cast<int>(B::WristRoot)]._localRotation);
    const engine::Vector3 from = glm::normalize(toWrist * (localToSkeleton(thumbTip) - localToSkeleton(base)));
    const engine::Vector3 to = glm::normalize(toWrist * (localToSkeleton(fingerTip) - localToSkeleton(base)));
    // The turn is taken in the base's parent (the wrist) frame.
    _bones[static_cast<int>(B::Thumb0)]._localRotation = engine::fromToRotation(from, to);
}

engine::Vector3 HandSkeleton::localToSkeleton(const BoneNode& node) const {
    engine::Vector3 p = node._localPosition;
    for (const BoneNode* n = node._parent; n; n = n->_parent) p = n->_localPosition + n->_localRotation * p;
    return p;
}

}  // namespace platform
