// The player in the scene: the camera rig of the runtime in use, the two hands hung
// under its hand anchors and an avatar head under its head. Set up once by the second
// wave of start-up, after the controllers.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "input/CameraRig.h"
#include "input/Hands.h"
#include "input/SdkSetup.h"

class Player : public engine::Behaviour {
public:
    engine::Ref<Hands> hands;          // scene setting
    CameraRig cameraRig;               // the chosen rig, from set-up on
    std::string avatarHeadTemplate;    // stored template name; none when empty
    engine::Ref<SdkSetup> _sdkSetup;   // scene setting

    void Setup();
    bool IsSetup() const { return _isSetup; }
    engine::Vector3 GetEyeGazeDirection() const;

private:
    bool _isSetup = false;
};
