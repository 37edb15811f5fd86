/*
 * Makes one child object per skeleton bone at creation, then copies the headset's bone poses onto
 * those children whenever UpdateBones runs. UpdateBones and outside callers share one lookup,
 * Bone, so the range check on bone ids lives in a single place.
 */
#include "input/HandSkeletonBones.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "input/Finite.h"

namespace {
platform::Side SideOf(Hand hand) { return hand == Hand::right ? platform::Side::Right : platform::Side::Left; }
}  // namespace

void HandSkeletonBones::onCreated() {
    for (int i = 0; i < platform::SkeletonBoneCount; ++i) {
        engine::SceneObject& bone = object().createChild("Bone" + std::to_string(i));
        _bones[i] = &bone.transform();
    }
}

bool HandSkeletonBones::IsInitialized() const { return platform::HandSkeleton::of(SideOf(hand)).isInitialized(); }

engine::Transform* HandSkeletonBones::Bone(platform::SkeletonBoneId id) const {
    const int i = static_cast<int>(id);
    return i >= 0 && i < platform::SkeletonBoneCount ? _bones[i].get() : nullptr;
}

void HandSkeletonBones::UpdateBones() {
    const platform::HandSkeleton& skeleton = platform::HandSkeleton::of(SideOf(hand));
    // The skeleton's own origin is shared by every reader of the back end; take the poses
    // without it and let this object's transform place them.
    const platform::Pose& origin = skeleton.origin();
    // Taking the origin back out means subtracting its position first and then undoing its
    // rotation. With an origin at (1, 0, 0) and no rotation, a node at (1, 2, 0) lands at local
    // (0, 2, 0).
    const engine::Quaternion undo = glm::inverse(origin.rotation);
    for (const platform::BoneNode& node : skeleton.bones()) {
        engine::Transform* t = Bone(node.id());
        if (!t) continue;
        const engine::Vector3 p = undo * (node.position() - origin.position);
        const engine::Quaternion q = undo * node.rotation();
        // Both parts are tested before either is written, so a bone cannot end up with a new
        // position and an old rotation.
        if (!IsFinite(p) || !IsValidRotation(q)) continue;
        t->setLocalPositionAndRotation(p, q);
    }
}
