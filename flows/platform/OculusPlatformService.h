// Learns who the player is from the headset platform: starts the platform SDK, then asks
// the account's age category and, unless the account is a child's, the logged-in user,
// writing only UserModel's name and id. Every answer comes back on the main thread on a
// later frame; failures are logged and leave the model as it was.
#pragma once

#include <memory>

#include "platform/services/PlatformSdk.h"

class State;

class OculusPlatformService {
public:
    explicit OculusPlatformService(State& state);

    void OnUserAgeCategoryCallback(const platform::PlatformMessage<platform::AccountAgeCategory>& message);
    void GetLoggedInUserCallback(const platform::PlatformMessage<platform::PlatformUser>& message);

private:
    void OnInitialized(const platform::PlatformMessage<bool>& message);

    State* _state;
    // The platform's callbacks hold this, so they never reach a service that is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
