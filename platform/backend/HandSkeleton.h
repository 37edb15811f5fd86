// The bones of one tracked hand as a small pose tree of our own: each bone has a parent,
// a local pose and a pose in the skeleton's space (its origin composed in). The bones
// live as long as the back end that owns the skeleton, at fixed addresses, so a map from
// bone id to `const BoneNode*` stays valid for that back end's life. Reading a
// bone's pose walks at most six parents and allocates nothing.
#pragma once

#include <array>

#include "platform/backend/DeviceTypes.h"

namespace platform {

// Bone ids of the SDK's hand skeleton.
enum class SkeletonBoneId : int {
    Invalid = -1,
    WristRoot = 0,
    ForearmStub = 1,
    Thumb0 = 2,
    Thumb1 = 3,
    Thumb2 = 4,
    Thumb3 = 5,
    Index1 = 6,
    Index2 = 7,
    Index3 = 8,
    Middle1 = 9,
    Middle2 = 10,
    Middle3 = 11,
    Ring1 = 12,
    Ring2 = 13,
    Ring3 = 14,
    Pinky0 = 15,
    Pinky1 = 16,
    Pinky2 = 17,
    Pinky3 = 18,
    ThumbTip = 19,
    IndexTip = 20,
    MiddleTip = 21,
    RingTip = 22,
    PinkyTip = 23,
};
constexpr int SkeletonBoneCount = 24;

class HandSkeleton;

// One bone: a node of the skeleton's pose tree.
class BoneNode {
public:
    SkeletonBoneId id() const { return _id; }
    const BoneNode* parent() const { return _parent; }
    const engine::Vector3& localPosition() const { return _localPosition; }
    const engine::Quaternion& localRotation() const { return _localRotation; }
    // Pose in the skeleton's space: the origin (see `HandSkeleton::setOrigin`) composed in.
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    // Axes of the bone in the skeleton's space.
    engine::Vector3 forward() const;
    engine::Vector3 up() const;
    engine::Vector3 right() const;

private:
    friend class HandSkeleton;
    SkeletonBoneId _id = SkeletonBoneId::Invalid;
    const BoneNode* _parent = nullptr;
    const HandSkeleton* _skeleton = nullptr;
    engine::Vector3 _localPosition{0.0f};
    engine::Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class HandSkeleton {
public:
    explicit HandSkeleton(Side side);
    HandSkeleton(const HandSkeleton&) = delete;
    HandSkeleton& operator=(const HandSkeleton&) = delete;

    // The installed back end's skeleton of that hand.
    static HandSkeleton& of(Side side);

    Side side() const { return _side; }
    // True from the first frame in which hand tracking delivered data; stays true.
    bool isInitialized() const { return _initialized; }
    // Every bone, indexed by its id (0 to 23).
    const std::array<BoneNode, SkeletonBoneCount>& bones() const { return _bones; }
    // The bone with that id, or null for Invalid and out-of-range ids.
    const BoneNode* bone(SkeletonBoneId id) const;

    // Where the tracking space sits for the caller (for instance the camera rig's pose in
    // the world); bone poses include it. Identity by default.
    void setOrigin(const Pose& origin) { _origin = origin; }
    const Pose& origin() const { return _origin; }

    // Driven by the back end each frame: wrist pose in tracking space and the
    // bend of each finger's joints, in degrees per joint. With `pinchFinger` (not the
    // thumb) that finger bends toward the palm and the thumb bends and turns so that
    // the two tips meet, as a real pinch does.
    void apply(const Pose& wrist, const std::array<float, FingerCount>& curlDegrees, int pinchFinger = -1);
    void markInitialized() { _initialized = true; }

private:
    void build();
    void setCurl(int finger, float degreesPerJoint);
    void pinchThumbAnd(int finger);
    // A bone's position with the wrist's pose but without the origin.
    engine::Vector3 localToSkeleton(const BoneNode& node) const;
    Side _side;
    bool _initialized = false;
    Pose _origin;
    std::array<BoneNode, SkeletonBoneCount> _bones;
    std::array<engine::Vector3, SkeletonBoneCount> _restPositions{};
};

}  // namespace platform
