/*
 * Looks up grants in the back end's state and turns its answer to a request into exactly one of
 * the callbacks' events.
 */
#include "platform/headset/Permissions.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

bool Permissions::hasPermission(std::string_view name) {
    const auto& granted = installed<HeadsetBackend>().state().granted;
    // A name with no entry counts as not granted, just like one stored as false.
    auto it = granted.find(name);
    return it != granted.end() && it->second;
}

void Permissions::requestPermission(std::string_view name, const std::shared_ptr<PermissionCallbacks>& callbacks) {
    // Held weakly so a pending request does not keep the caller's object alive. The name is copied
    // into a string because the caller's view may be gone when the answer comes.
    std::weak_ptr<PermissionCallbacks> listener = callbacks;
    installed<HeadsetBackend>().requestPermission(name, [listener, key = std::string(name)](PermissionAnswer answer) {
        auto cb = listener.lock();
        if (!cb) return;
        if (answer == PermissionAnswer::Grant) cb->permissionGranted.fire(key);
        if (answer == PermissionAnswer::Deny) cb->permissionDenied.fire(key);
        if (answer == PermissionAnswer::DenyAndDontAskAgain) cb->permissionDeniedAndDontAskAgain.fire(key);
    });
}

}  // namespace platform
