// The scene side of one hand's tracked skeleton: a child object per bone, posed each
// frame from the headset's skeleton in this object's space (place it in the rig's
// tracking space). A bone whose sampled pose is not finite keeps its last finite pose.
// Posing walks the 24 bones and allocates nothing.
#pragma once

#include <array>

#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/backend/HandSkeleton.h"

class HandSkeletonBones : public engine::Behaviour {
public:
    Hand hand = Hand::left;  // scene setting

    // The headset has delivered skeleton data for this hand.
    bool IsInitialized() const;
    // The bone object of that headset bone id; null before creation or for Invalid.
    engine::Transform* Bone(platform::SkeletonBoneId id) const;
    // Poses the bones from the headset's skeleton now (also run every frame).
    void UpdateBones();

protected:
    void onCreated() override;
    void onFrame() override { UpdateBones(); }

private:
    std::array<engine::Ref<engine::Transform>, platform::SkeletonBoneCount> _bones{};
};
