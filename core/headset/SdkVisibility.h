// Shows its scene object only on the runtime it is marked for: before its first frame
// the object stays active exactly when both flags match the runtime in use.
#pragma once

#include "core/headset/VrUtils.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

class SdkVisibility : public engine::Behaviour {
public:
    bool Oculus = false;   // scene setting
    bool SteamVR = false;  // scene setting

protected:
    void onStarted() override {
        const SDK sdk = VrUtils::GetSDK();
        object().setActive(Oculus == (sdk == SDK::oculus) && SteamVR == (sdk == SDK::steamVR));
    }
};
