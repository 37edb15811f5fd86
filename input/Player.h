// The player's body in the scene: camera rig, hands, avatar head. Stand-in: the rig's
// head is set in the scene; Setup() records that it ran.
#pragma once

#include "engine/core/Behaviour.h"
#include "input/CameraRig.h"

class Player : public engine::Behaviour {
public:
    CameraRig cameraRig;

    void Setup() { _isSetup = true; }
    bool IsSetup() const { return _isSetup; }

private:
    bool _isSetup = false;
};
