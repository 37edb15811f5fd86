#include "platform/services/PlatformSdk.h"

#include <stdexcept>

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

std::string_view toString(AccountAgeCategory category) {
    switch (category) {
        case AccountAgeCategory::Unknown: return "Unknown";
        case AccountAgeCategory::Ch: return "Ch";
        case AccountAgeCategory::Tn: return "Tn";
        case AccountAgeCategory::Ad: return "Ad";
    }
    return "Unknown";
}

void PlatformSdk::initializeAsync(std::function<void(const PlatformMessage<bool>&)> onComplete) {
    SimulatedHeadset& sim = SimulatedHeadset::current();
    const PlatformScript& script = sim.state().platformScript;
    if (script.initializationThrows) {
        sim.state().platformInitFailed = true;
        throw std::runtime_error("platform SDK could not start");
    }
    sim.scheduler().schedule(script.latencyFrames, [&sim, onComplete = std::move(onComplete)] {
        PlatformMessage<bool> message;
        if (sim.state().platformScript.initializationFails) {
            message.isError = true;
            message.errorMessage = "Platform initialization failed";
            sim.state().platformInitFailed = true;
        } else {
            sim.state().platformInitialized = true;
            sim.state().platformInitFailed = false;
            message.data = true;
        }
        if (onComplete) onComplete(message);
    });
}

bool PlatformSdk::isInitialized() { return SimulatedHeadset::current().state().platformInitialized; }

bool PlatformSdk::initializationFailed() { return SimulatedHeadset::current().state().platformInitFailed; }

namespace {
template <class T, class Fill>
void answerLater(std::function<void(const PlatformMessage<T>&)> onComplete, bool fails, const char* failure, Fill fill) {
    SimulatedHeadset& sim = SimulatedHeadset::current();
    sim.scheduler().schedule(sim.state().platformScript.latencyFrames,
                             [&sim, onComplete = std::move(onComplete), fails, failure, fill] {
                                 PlatformMessage<T> message;
                                 if (!sim.state().platformInitialized) {
                                     message.isError = true;
                                     message.errorMessage = "Platform not initialized";
                                 } else if (fails) {
                                     message.isError = true;
                                     message.errorMessage = failure;
                                 } else {
                                     message.data = fill(sim.state().platformScript);
                                 }
                                 if (onComplete) onComplete(message);
                             });
}
}  // namespace

void PlatformSdk::getLoggedInUser(std::function<void(const PlatformMessage<PlatformUser>&)> onComplete) {
    const bool fails = SimulatedHeadset::current().state().platformScript.userRequestFails;
    answerLater<PlatformUser>(std::move(onComplete), fails, "Failed to get the logged-in user",
                              [](const PlatformScript& s) { return s.user; });
}

void PlatformSdk::getUserAgeCategory(std::function<void(const PlatformMessage<AccountAgeCategory>&)> onComplete) {
    const bool fails = SimulatedHeadset::current().state().platformScript.ageRequestFails;
    answerLater<AccountAgeCategory>(std::move(onComplete), fails, "Failed to get the account age category",
                                    [](const PlatformScript& s) { return s.ageCategory; });
}

}  // namespace platform
