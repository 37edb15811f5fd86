/*
 * Plays out the script: requests are scheduled latencyFrames ahead, and the task then builds a
 * message and calls back. Initialisation sets the flag that later answers depend on. The tasks
 * capture `this`, so the services must outlive whatever is still waiting in the scheduler.
 */
#include "platform/services/StoreServices.h"

#include <stdexcept>

namespace platform {

void StoreServices::initializeAsync(std::function<void(const PlatformMessage<bool>&)> onComplete) {
    // The one failure reported inside the call: nothing is scheduled, so no message follows the
    // exception.
    if (_script.initializationThrows) {
        _initFailed = true;
        throw std::runtime_error("platform SDK could not start");
    }
    _scheduler.schedule(_script.latencyFrames, [this, onComplete = std::move(onComplete)] {
        PlatformMessage<bool> message;
        // Read when the task runs, so a script changed during the wait still decides the outcome.
        if (_script.initializationFails) {
            message.isError = true;
            message.errorMessage = "Platform initialization failed";
            _initFailed = true;
        } else {
            _initialized = true;
            _initFailed = false;
            message.data = true;
        }
        if (onComplete) onComplete(message);
    });
}

template <class T, class Fill>
void StoreServices::answerLater(std::function<void(const PlatformMessage<T>&)> onComplete, bool fails,
                                const char* failure, Fill fill) {
    // `fails` was copied at the request, while `fill` reads the script at delivery. `failure` is
    // kept as a bare pointer, so it must be a literal or live as long.
    _scheduler.schedule(_script.latencyFrames, [this, onComplete = std::move(onComplete), fails, failure, fill] {
        PlatformMessage<T> message;
        // Checked at delivery, not at the request: one made before initialisation ends can still
        // succeed if that is done by then. This error comes before the scripted one.
        if (!_initialized) {
            message.isError = true;
            message.errorMessage = "Platform not initialized";
        } else if (fails) {
            message.isError = true;
            message.errorMessage = failure;
        } else {
            message.data = fill(_script);
        }
        if (onComplete) onComplete(message);
    });
}

void StoreServices::getLoggedInUser(std::function<void(const PlatformMessage<PlatformUser>&)> onComplete) {
    answerLater<PlatformUser>(std::move(onComplete), _script.userRequestFails, "Failed to get the logged-in user",
                              [](const PlatformScript& s) { return s.user; });
}

void StoreServices::getUserAgeCategory(std::function<void(const PlatformMessage<AccountAgeCategory>&)> onComplete) {
    answerLater<AccountAgeCategory>(std::move(onComplete), _script.ageRequestFails,
                                    "Failed to get the account age category",
                                    [](const PlatformScript& s) { return s.ageCategory; });
}

}  // namespace platform
