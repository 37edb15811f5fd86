/*
 * Takes the chosen rig first, because the hands and the avatar head are both hung on the anchors
 * of that copy.
 */
#include "input/Player.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void Player::Setup() {
    if (SdkSetup* sdk = _sdkSetup.get()) cameraRig = sdk->GetRig();
    if (Hands* h = hands.get()) h->Setup(cameraRig);
    if (!avatarHeadTemplate.empty())
        if (engine::SceneObject* head = world().instantiate(avatarHeadTemplate))
            if (engine::Transform* parent = cameraRig.head.get()) head->transform().setParent(parent, false);
    _isSetup = true;
}

engine::Vector3 Player::GetEyeGazeDirection() const {
    const engine::Transform* head = cameraRig.head.get();
    // Without a head anchor the gaze falls back to straight along +z.
    return head ? head->forward() : engine::Vector3{0, 0, 1};
}
