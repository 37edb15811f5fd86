/*
 * Forwards each request to the installed StoreServices, which holds the state and delivers the
 * answers. Callbacks are moved along, so the caller's function is handed over.
 */
#include "platform/services/PlatformSdk.h"

#include "platform/backend/Installed.h"
#include "platform/services/StoreServices.h"

namespace platform {

// The returned views point at string literals and stay valid for the whole run.
std::string_view toString(AccountAgeCategory category) {
    switch (category) {
        case AccountAgeCategory::Unknown: return "Unknown";
        case AccountAgeCategory::Ch: return "Ch";
        case AccountAgeCategory::Tn: return "Tn";
        case AccountAgeCategory::Ad: return "Ad";
    }
    // Reached only by a number outside the enumerators, such as 7 cast to the type.
    return "Unknown";
}

// A throw from the services passes through to the caller, and the callback is then not called.
void PlatformSdk::initializeAsync(std::function<void(const PlatformMessage<bool>&)> onComplete) {
    installed<StoreServices>().initializeAsync(std::move(onComplete));
}

bool PlatformSdk::isInitialized() { return installed<StoreServices>().isInitialized(); }

bool PlatformSdk::initializationFailed() { return installed<StoreServices>().initializationFailed(); }

void PlatformSdk::getLoggedInUser(std::function<void(const PlatformMessage<PlatformUser>&)> onComplete) {
    installed<StoreServices>().getLoggedInUser(std::move(onComplete));
}

void PlatformSdk::getUserAgeCategory(std::function<void(const PlatformMessage<AccountAgeCategory>&)> onComplete) {
    installed<StoreServices>().getUserAgeCategory(std::move(onComplete));
}

}  // namespace platform
