// The XR device layer's static side: the device at a node, the list of connected devices,
// connection events, the loaded XR runtime's name and the eye-texture resolution scale.
// Everything reads the installed back end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/XrDevice.h"

namespace platform {

class XrDevices {
public:
    // The device at a node; check `isValid()` before relying on it.
    static XrDevice deviceAtNode(XrNode node);
    // Fills `out` with the connected devices (head first, then left, then right).
    static void getDevices(std::vector<XrDevice>& out);
    // Fired on the main thread, from the headset's frame update, when a device connects
    // or disconnects.
    static engine::Event<XrDevice>& deviceConnected();
    static engine::Event<XrDevice>& deviceDisconnected();

    // Name of the loaded XR runtime, as the engine reports it.
    static std::string loadedDeviceName();

    // Eye-texture resolution scale the engine renders at (1 = native).
    static float eyeTextureResolutionScale();
    static void setEyeTextureResolutionScale(float scale);
};

}  // namespace platform
