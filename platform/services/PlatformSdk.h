// The headset maker's platform SDK: asynchronous initialisation, the logged-in user and
// the account's age category. Every request completes on the main thread on a later
// frame of the headset's update, never inside the call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Account age categories, named as the platform names them.
enum class AccountAgeCategory : int { Unknown = 0, Ch = 1, Tn = 2, Ad = 3 };
std::string_view toString(AccountAgeCategory category);

struct PlatformUser {
    std::uint64_t id = 0;
    std::string oculusId;     // the platform user name
    std::string displayName;
};

template <class T>
struct PlatformMessage {
    bool isError = false;
    std::string errorMessage;  // set when isError
    T data{};
};

class PlatformSdk {
public:
    // Starts initialisation; throws std::runtime_error when the SDK cannot even start.
    static void initializeAsync(std::function<void(const PlatformMessage<bool>&)> onComplete);
    static bool isInitialized();
    // True once an initialisation has ended in failure (it threw or completed with an
    // error); it stays uninitialised until a later initialisation succeeds.
    static bool initializationFailed();
    // Both fail (an error message) while the SDK is not initialised.
    static void getLoggedInUser(std::function<void(const PlatformMessage<PlatformUser>&)> onComplete);
    static void getUserAgeCategory(std::function<void(const PlatformMessage<AccountAgeCategory>&)> onComplete);
};

}  // namespace platform
