// Switches on the one camera rig of the runtime in use (the mock rig in the desktop mock
// build) among the five the scene holds, once per run.
#pragma once

#include "engine/core/Behaviour.h"
#include "input/CameraRig.h"

class SdkSetup : public engine::Behaviour {
public:
    CameraRig oculusCameraRig, steamVrCameraRig, openXrCameraRig, picoCameraRig, mockVrCameraRig;  // scene settings

    // The chosen rig, choosing it first when that has not happened.
    const CameraRig& GetRig();
    void SetupBody();
    bool IsChosen() const { return _setup; }

protected:
    void onCreated() override {
        if (!_setup) SetupBody();
    }

private:
    const CameraRig* Choose(const CameraRig& chosen);

    bool _setup = false;
    const CameraRig* _rig = nullptr;
};
