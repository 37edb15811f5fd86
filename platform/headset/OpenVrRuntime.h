// Thin stand-in for the OpenVR runtime interface on PC headsets: whether the runtime is
// there, device indices by controller role, controller state records and string
// properties. Absent unless a test script provides it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/OpenVrControllerState.h"

namespace platform {

class OpenVrRuntime {
public:
    static constexpr std::uint32_t InvalidDeviceIndex = 1000;
    enum class Role { Invalid = 0, LeftHand = 1, RightHand = 2 };
    static constexpr int ControllerTypeProperty = 7000;
    static constexpr int PropertyErrorNone = 0;
    static constexpr int PropertyErrorUnknown = 1;

    static bool isAvailable();
    static std::uint32_t deviceIndexForRole(Role role);
    // False for an invalid index or when the runtime is absent.
    static bool getControllerState(std::uint32_t deviceIndex, OpenVrControllerState& state);
    // Writes the property into `value` (untouched on failure) and the error code into `error`.
    static void getStringProperty(std::uint32_t deviceIndex, int property, std::string& value, int& error);
};

}  // namespace platform
