/*
 * Presents the back end's OpenVR controller slots as numbered devices. Callers turn a role into an
 * index, then use that index to read state or the controller type; each step checks availability
 * again.
 */
#include "platform/headset/OpenVrRuntime.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

namespace {
// Device 0 is the headset; the controllers follow.
constexpr std::uint32_t kLeftIndex = 1;
constexpr std::uint32_t kRightIndex = 2;
}  // namespace

bool OpenVrRuntime::isAvailable() { return installed<HeadsetBackend>().state().openVrAvailable; }

std::uint32_t OpenVrRuntime::deviceIndexForRole(Role role) {
    if (!isAvailable()) return InvalidDeviceIndex;
    const auto& controllers = installed<HeadsetBackend>().state().openVrControllers;
    // Indices are fixed per hand: with only the right controller there, it is still device 2.
    if (role == Role::LeftHand && controllers[0]) return kLeftIndex;
    if (role == Role::RightHand && controllers[1]) return kRightIndex;
    return InvalidDeviceIndex;
}

bool OpenVrRuntime::getControllerState(std::uint32_t deviceIndex, OpenVrControllerState& state) {
    if (!isAvailable()) return false;
    const auto& controllers = installed<HeadsetBackend>().state().openVrControllers;
    const std::optional<OpenVrControllerState>* c = deviceIndex == kLeftIndex    ? &controllers[0]
                                                    : deviceIndex == kRightIndex ? &controllers[1]
                                                                                 : nullptr;
    // The pointer is null for an index that is neither hand, such as the headset's 0; the optional
    // is empty when that hand has no controller.
    if (!c || !*c) return false;
    state = **c;
    return true;
}

void OpenVrRuntime::getStringProperty(std::uint32_t deviceIndex, int property, std::string& value, int& error) {
    OpenVrControllerState unused;
    // The state read serves only to check that the index names a present controller; on failure
    // the error is set and value stays untouched.
    if (property != ControllerTypeProperty || !getControllerState(deviceIndex, unused)) {
        error = PropertyErrorUnknown;
        return;
    }
    value = installed<HeadsetBackend>().state().openVrControllerType;
    error = PropertyErrorNone;
}

}  // namespace platform
