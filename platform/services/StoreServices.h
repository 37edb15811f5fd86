// The simulated platform SDK and PC store client of one run: the script of what the
// platform answers, and what it has become (initialised, failed, store enabled). The
// PlatformSdk and StoreManager surfaces reach the installed one. Requests complete
// through the scheduler it is given (the headset back end's), so every answer arrives on
// a later frame of the headset's update, never inside the call.
#pragma once

#include <functional>

#include "platform/backend/FrameScheduler.h"
#include "platform/services/PlatformSdk.h"

namespace platform {

// What the platform SDK answers.
struct PlatformScript {
    int latencyFrames = 1;
    bool initializationThrows = false;
    bool initializationFails = false;
    bool userRequestFails = false;
    bool ageRequestFails = false;
    PlatformUser user{0x1234'5678'9abc'def0ull, "sim_player", "Sim Player"};
    AccountAgeCategory ageCategory = AccountAgeCategory::Ad;
    bool storeClientRunning = false;
};

class StoreServices {
public:
    explicit StoreServices(FrameScheduler& scheduler) : _scheduler(scheduler) {}
    StoreServices(const StoreServices&) = delete;
    StoreServices& operator=(const StoreServices&) = delete;

    PlatformScript& script() { return _script; }

    // --- platform SDK (see PlatformSdk) ---
    void initializeAsync(std::function<void(const PlatformMessage<bool>&)> onComplete);
    bool isInitialized() const { return _initialized; }
    bool initializationFailed() const { return _initFailed; }
    void getLoggedInUser(std::function<void(const PlatformMessage<PlatformUser>&)> onComplete);
    void getUserAgeCategory(std::function<void(const PlatformMessage<AccountAgeCategory>&)> onComplete);

    // --- store client (see StoreManager) ---
    void setStoreEnabled(bool enabled) { _storeEnabled = enabled; }
    bool storeEnabled() const { return _storeEnabled; }
    bool storeInitialized() const { return _storeEnabled && _script.storeClientRunning; }

private:
    template <class T, class Fill>
    void answerLater(std::function<void(const PlatformMessage<T>&)> onComplete, bool fails, const char* failure,
                     Fill fill);

    FrameScheduler& _scheduler;
    PlatformScript _script;
    bool _initialized = false;
    bool _initFailed = false;
    bool _storeEnabled = false;
};

}  // namespace platform
