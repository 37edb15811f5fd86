// Poses a camera rig's head and hand anchors in the rig's tracking space each frame from
// the headset: the head from the head pose, each hand anchor from its controller while
// controllers are in use, else from the tracked wrist. A pose that is not finite keeps
// the last finite one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "input/CameraRig.h"

class CameraRigTracker : public engine::Behaviour {
public:
    CameraRig rig;  // scene setting: the rig whose anchors this drives

    // Poses the anchors now (the frame step does).
    void Track();

protected:
    void onFrame() override { Track(); }
};
