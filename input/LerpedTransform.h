// One bone of the visible hand model and the pose it moves toward: a target world
// position (the wrist's) and a target local rotation, reached at once or by a fraction
// of the way per frame (frame time x rate). HandBone pairs it with the tracked bone it
// follows; LerpValues holds one set of rates per second.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "input/BoneId.h"

struct LerpValues {
    float Wrist = 8;                // wrist, holding nothing
    float Joint = 12;               // finger joints, holding nothing
    float WristGrabbing = 8;        // wrist, holding a piece
    float WristGrabbingPuzzle = 8;  // wrist, holding the puzzle
    float JointGrabbing = 12;       // finger joints, holding a piece or the puzzle
};

class LerpedTransform {
public:
    engine::Ref<engine::Transform> Transform;  // the model bone
    engine::Vector3 _targetPos{0.f};
    engine::Quaternion _targetLocalRot{1.f, 0.f, 0.f, 0.f};

    // The bone will take the world rotation `rot`, whatever its parent.
    void UpdateRotRelativeToModel(const engine::Quaternion& rot);
    // The bone will take `rot` relative to `parentRot` as its local rotation.
    void UpdateRot(const engine::Quaternion& rot, const engine::Quaternion& parentRot);
    void UpdatePos(const engine::Vector3& pos) { _targetPos = pos; }
    void SetPos();
    void SetRot();
    // With `lerp`, the fraction clamp(frameTime x lerpFactor, 0, 1) of the way; else all of it.
    void LerpPos(float lerpFactor, bool lerp, float frameTime);
    void LerpRot(float lerpFactor, bool lerp, float frameTime);
};

struct HandBone {
    BoneId id = BoneId::Invalid;
    LerpedTransform bone;
};
