// The platform user step of the creation list: who the player is, by platform.
#include "flows/platform/OculusPlatformService.h"
#include "flows/platform/SteamPlatformService.h"
#include "scene/Setup.h"
#include "core/state/State.h"
#include "platform/services/StoreManager.h"

// Dereferences _state before the switch, so it must be set on every platform, even one that gets
// no service. The editor case leaves the StoreManager switch as it was, while every other case
// sets it.
void Setup::SetupPlatformUser(Platform platform) {
    State& state = *_state;
    switch (platform) {
        case Platform::engineEditor:
            state.userModel.setUserName("Dorrin");
            state.userModel.setId(0);
            break;
        case Platform::steam:
            platform::StoreManager::setEnabled(true);
            _steamPlatformService = std::make_unique<SteamPlatformService>(state);
            break;
        // Both values share one service, and the store is off for them as in the default case.
        case Platform::rift:
        case Platform::quest:
            platform::StoreManager::setEnabled(false);
            _oculusPlatformService = std::make_unique<OculusPlatformService>(state);
            break;
        default:
            platform::StoreManager::setEnabled(false);
            break;
    }
}
