/*
 * Hangs each hand's root on the rig's matching anchor, then enables its vacuum and sets up its
 * rotation; Setup stores the rig first because ParentHand reads the anchors from it.
 */
#include "input/Hands.h"

#include "core/base/TransformUtils.h"
#include "engine/core/Transform.h"

void Hands::Setup(const CameraRig& rig) {
    _rig = rig;
    SetupHand(left);
    SetupHand(right);
}

void Hands::ParentHand(HandFunctions& functions) {
    engine::Transform* root = functions.handRoot.get();
    engine::Transform* anchor = (functions.hand == Hand::right ? _rig.rightHand : _rig.leftHand).get();
    // A missing root or anchor skips the parenting only; SetupHand still goes on to the
    // components.
    if (!root || !anchor) return;
    root->setParent(anchor, false);
    TransformUtils::ResetTransform(*root);
}

void Hands::SetupHand(HandFunctions& functions) {
    ParentHand(functions);
    if (engine::Behaviour* vacuum = functions.pieceVacuum.get()) vacuum->setEnabled(true);
    if (SetupableBehaviour* rotation = functions.pieceRotation.get()) rotation->Setup();
}
