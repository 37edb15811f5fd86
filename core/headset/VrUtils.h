// Which VR runtime and headset model the game runs on, whether a headset is worn and a
// controller tracked. Detection is fixed to the headset maker's runtime: GetSDK() is
// always oculus and GetHmd() maps the runtime's headset type to a quest model.
// The detection is the run's (the world's context); Initialize() runs once per world.
#pragma once

#include <string>

#include "core/types/Hand.h"
#include "core/headset/HMD.h"
#include "platform/backend/XrTypes.h"

class VrUtils {
public:
    VrUtils() = delete;

    // Subscribes to device connections, handles the devices present now, logs what it found.
    static void Initialize();
    static SDK GetSDK();
    static HMD GetHmd();
    // The head device's name, or the graphics device name when there is none.
    static std::string GetHmdRaw();
    // A head device is there and its user-presence feature can be read (its value is not looked at).
    static bool HmdPresent();
    // The device at that node is there and its is-tracked feature can be read.
    static bool XrNodeTracked(platform::XrNode node);
    // The hand's controller reports a non-zero local position and velocity.
    static bool ControllerTracking(Hand hand);
    static bool SupportsHandTracking();
    static bool SupportsColorPassthrough();
    static bool IsOculusHmd();
    static bool IsMobileHmd();
    // The right-hand device's name, else the left-hand device's, else "".
    static std::string GetControllerRaw();
    static bool HasKnucklesControllers();
    // The headset guessed from the last controller's name (logged only; GetHmd() does not use it).
    static HMD DetectedHmd();

};
