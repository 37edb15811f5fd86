/*
 * Runs a chain of platform requests in which each successful answer starts the next:
 * initialization, then age category, then logged-in user. An error at any step is logged and ends
 * the chain, with no retry. Each request carries a weak copy of _alive, which is tested before the
 * service is used.
 */
#include "flows/platform/OculusPlatformService.h"

#include <cctype>
#include <exception>
#include <string>

#include "core/state/State.h"
#include "engine/core/Log.h"
#include "core/headset/VrUtils.h"
#include "platform/headset/HeadsetManager.h"

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

OculusPlatformService::OculusPlatformService(State& state) : _state(&state) {
    // With any other SDK no request is made and the user model is left alone.
    if (VrUtils::GetSDK() != SDK::oculus) return;
    std::weak_ptr<bool> alive = _alive;
    try {
        // The lambda holds a raw this, which may be used only after alive.lock() succeeds. The
        // catch below covers exceptions thrown by the call itself; a failure reported later
        // arrives as message.isError.
        platform::PlatformSdk::initializeAsync([this, alive](const platform::PlatformMessage<bool>& message) {
            if (alive.lock()) OnInitialized(message);
        });
    } catch (const std::exception& e) {
        engine::log::error("[OculusPlatformService] Platform failed to initialize due to exception.");
        engine::log::error(std::string("[OculusPlatformService] ") + e.what());
    }
}

void OculusPlatformService::OnInitialized(const platform::PlatformMessage<bool>& message) {
    if (message.isError) {
        engine::log::error("[OculusPlatformService] Platform failed to initialize: " + message.errorMessage);
        return;
    }
    platform::HeadsetManager::notifyPlatformInitialized();
    // A placeholder that remains if a later request fails, if the account is a child's or if the
    // user comes back with an empty oculusId.
    _state->userModel.setUserName("Unknown");
    std::weak_ptr<bool> alive = _alive;
    platform::PlatformSdk::getUserAgeCategory(
        [this, alive](const platform::PlatformMessage<platform::AccountAgeCategory>& m) {
            if (alive.lock()) OnUserAgeCategoryCallback(m);
        });
}

void OculusPlatformService::OnUserAgeCategoryCallback(
    const platform::PlatformMessage<platform::AccountAgeCategory>& message) {
    if (message.isError) {
        engine::log::error("[OculusPlatformService] Received get user age category error");
        engine::log::error("[OculusPlatformService] TerminateWithError: " + message.errorMessage);
        return;
    }
    const std::string_view name = platform::toString(message.data);
    engine::log::info("[OculusPlatformService] User age category found: " + std::string(name) + " (" + Lower(name) +
                      ")");
    // This test has to come before the user request: returning here ends the chain, so neither the
    // account's name nor its id reaches the model.
    if (message.data == platform::AccountAgeCategory::Ch) {
        engine::log::error("[OculusPlatformService] User was younger than 13. Did not request username");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    platform::PlatformSdk::getLoggedInUser([this, alive](const platform::PlatformMessage<platform::PlatformUser>& m) {
        if (alive.lock()) GetLoggedInUserCallback(m);
    });
}

void OculusPlatformService::GetLoggedInUserCallback(const platform::PlatformMessage<platform::PlatformUser>& message) {
    if (message.isError) {
        engine::log::error("[OculusPlatformService] Received get user error");
        engine::log::error("[OculusPlatformService] TerminateWithError: " + message.errorMessage);
        return;
    }
    const platform::PlatformUser& user = message.data;
    engine::log::info("[OculusPlatformService] Retrieved userinfo UserID: " + std::to_string(user.id) +
                      " OculusID: " + user.oculusId + " DisplayName: " + user.displayName);
    // An empty oculusId keeps the placeholder name, while the id is stored either way.
    if (!user.oculusId.empty()) _state->userModel.setUserName(user.oculusId);
    _state->userModel.setId(user.id);
}
