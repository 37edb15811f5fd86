// The player's visible hand, made in code: a bone object per tracked bone (wrist, finger
// joints and tips, named after their BoneId) in the tracked skeleton's rest pose and
// hierarchy, and a skinned mesh of capsules over them, each finger segment on the bone
// it turns with and the palm on the wrist. The hand poser moves the bones. Each model
// builds its mesh (about 900 vertices) when it is made.
#pragma once

#include <memory>
#include <vector>

#include "core/types/Hand.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "input/LerpedTransform.h"

class HandModel {
public:
    struct Built {
        engine::SceneObject* root = nullptr;  // "HandModel": place the poser here
        engine::SkinnedMeshRenderer* renderer = nullptr;
        std::vector<HandBone> bones;  // every model bone with its id, wrist first
    };

    // Makes the model as a child of `parent`, drawn with the "Hand" shader.
    static Built Build(engine::SceneObject& parent, Hand hand);
    // The capsule mesh in the model's rest space, its bone order that of BoneId (the wrist
    // is bone 0, Hand_Thumb0 bone 1 and so on), with a bind pose per bone.
    static std::shared_ptr<engine::Mesh> Mesh(Hand hand);
    static const char* BoneName(BoneId id);
};
