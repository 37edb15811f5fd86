// The headset SDK's controller API: buttons by role or by physical key, held and this
// frame's down and up edges, axes, and local poses and velocities of the touch
// controllers. Everything reports the frame sampled by the headset's last update, so
// edges last exactly one frame. A controller that is not connected (hands in use)
// reports nothing held, zero axes, and zero position and velocity.
#pragma once

#include <cstdint>

#include "platform/headset/HeadsetTypes.h"

namespace platform {

class ControllerInput {
public:
    // Buttons by role (`Button::...`); with `ControllerMask::Active` any connected controller counts.
    static bool get(std::uint32_t button, std::uint32_t controllerMask = ControllerMask::Active);
    static bool getDown(std::uint32_t button, std::uint32_t controllerMask = ControllerMask::Active);
    static bool getUp(std::uint32_t button, std::uint32_t controllerMask = ControllerMask::Active);
    // Buttons by physical key (`RawButton::...`), masked to the controllers asked.
    static bool getRaw(std::uint32_t rawButton, std::uint32_t controllerMask = ControllerMask::Active);
    static bool getRawDown(std::uint32_t rawButton, std::uint32_t controllerMask = ControllerMask::Active);
    static bool getRawUp(std::uint32_t rawButton, std::uint32_t controllerMask = ControllerMask::Active);
    // `Axis1D::...`, 0 to 1; the largest value among the controllers asked.
    static float getAxis1D(std::uint32_t axis1D, std::uint32_t controllerMask = ControllerMask::Active);
    // `Axis2D::...`; the first connected controller asked (left before right).
    static engine::Vector2 getAxis2D(std::uint32_t axis2D, std::uint32_t controllerMask = ControllerMask::Active);

    // Pose and velocity of one controller (`Left` or `Right`); zero for other masks.
    static engine::Vector3 getLocalControllerPosition(std::uint32_t controllerMask);
    static engine::Quaternion getLocalControllerRotation(std::uint32_t controllerMask);
    static engine::Vector3 getLocalControllerVelocity(std::uint32_t controllerMask);

    // Mask of the connected controllers (`None` while hands are in use).
    static std::uint32_t getConnectedControllers();
    static bool isControllerConnected(std::uint32_t controllerMask);
};

}  // namespace platform
