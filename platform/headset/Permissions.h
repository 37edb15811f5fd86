// Runtime permissions of the headset's operating system: whether one is granted and a
// request whose answer arrives on the main thread on a later frame through the events of
// a callbacks object the caller keeps alive (a dropped object hears nothing).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace platform {

// The permission to read the room the player described to the headset.
inline constexpr std::string_view ScenePermission = "com.oculus.permission.USE_SCENE";

// Each event passes the permission's name.
struct PermissionCallbacks {
    engine::Event<std::string> permissionGranted;
    engine::Event<std::string> permissionDenied;
    engine::Event<std::string> permissionDeniedAndDontAskAgain;
};

class Permissions {
public:
    static bool hasPermission(std::string_view name);
    static void requestPermission(std::string_view name, const std::shared_ptr<PermissionCallbacks>& callbacks);
};

}  // namespace platform
