/*
 * Picks a rig on first demand, whether that is this object's creation or an earlier GetRig call,
 * and keeps a pointer to the member chosen. Both entries test _setup, so the second one to arrive
 * changes nothing.
 */
#include "input/SdkSetup.h"

#include "core/headset/VrUtils.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {
void SetRootActive(const CameraRig& rig, bool active) {
    if (engine::Transform* root = rig.root.get()) root->object().setActive(active);
}
}  // namespace

const CameraRig& SdkSetup::GetRig() {
    // Another object may ask before onCreated has run here; choosing now means _rig is set before
    // it is dereferenced.
    if (!_setup) SetupBody();
    return *_rig;
}

const CameraRig* SdkSetup::Choose(const CameraRig& chosen) {
    SetRootActive(chosen, true);
    // The rigs are compared by address, so `chosen` must be one of these five members; a copy
    // would have its own root switched off again.
    for (const CameraRig* other : {&openXrCameraRig, &oculusCameraRig, &mockVrCameraRig, &steamVrCameraRig, &picoCameraRig})
        if (other != &chosen) SetRootActive(*other, false);
    return &chosen;
}

void SdkSetup::SetupBody() {
    // Tested before the SDK, so the mock build wins whatever runtime is reported.
    if (ScriptDefine::MockVR()) {
        engine::log::info("[SdkSetup] Setting up Mock camerarig");
        SetRootActive(mockVrCameraRig, true);
        // The Pico rig is left as the scene has it.
        for (const CameraRig* other : {&openXrCameraRig, &oculusCameraRig, &steamVrCameraRig}) SetRootActive(*other, false);
        _rig = &mockVrCameraRig;
    } else if (VrUtils::GetSDK() == SDK::openXr) {
        engine::log::info("[SdkSetup] Setting up OpenXR camerarig");
        _rig = Choose(openXrCameraRig);
    } else if (VrUtils::GetSDK() == SDK::oculus) {
        engine::log::info("[SdkSetup] Setting up OVR camerarig");
        _rig = Choose(oculusCameraRig);
    } else if (VrUtils::GetSDK() == SDK::pico) {
        engine::log::info("[SdkSetup] Setting up Pico camerarig");
        _rig = Choose(picoCameraRig);
    } else {
        // Any SDK value not matched above ends up with the SteamVR rig.
        engine::log::info("[SdkSetup] Setting up OVR for SteamVR");
        _rig = Choose(steamVrCameraRig);
    }
    _setup = true;
}
