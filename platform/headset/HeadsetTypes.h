// Constants of the headset maker's controller API: controller masks, button and axis
// codes; with the value types every surface shares. Plain data; no behaviour.
#pragma once

#include <cstdint>

#include "platform/backend/DeviceTypes.h"

namespace platform {

// Which controllers a query looks at. `Active` means every connected controller.
namespace ControllerMask {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t Left = 0x1;
constexpr std::uint32_t Right = 0x2;
constexpr std::uint32_t Touch = Left | Right;
constexpr std::uint32_t Active = 0x80000000u;
}  // namespace ControllerMask

// Buttons named by role, relative to the controller asked ("primary" is that controller's own).
namespace Button {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t One = 0x1;       // A or X
constexpr std::uint32_t Two = 0x2;       // B or Y
constexpr std::uint32_t Start = 0x100;   // menu button
constexpr std::uint32_t Back = 0x200;    // menu button on controllers without a back key
constexpr std::uint32_t PrimaryTouchpad = 0x400;  // no touchpad on touch controllers: never held
constexpr std::uint32_t PrimaryIndexTrigger = 0x2000;
constexpr std::uint32_t PrimaryHandTrigger = 0x4000;
constexpr std::uint32_t PrimaryThumbstick = 0x8000;  // stick click
}  // namespace Button

// Buttons named by the physical key; unique across both controllers.
namespace RawButton {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t A = 0x1;
constexpr std::uint32_t B = 0x2;
constexpr std::uint32_t RThumbstick = 0x4;
constexpr std::uint32_t RIndexTrigger = 0x10;
constexpr std::uint32_t RHandTrigger = 0x20;
constexpr std::uint32_t X = 0x100;
constexpr std::uint32_t Y = 0x200;
constexpr std::uint32_t LThumbstick = 0x400;
constexpr std::uint32_t LIndexTrigger = 0x1000;
constexpr std::uint32_t LHandTrigger = 0x2000;
constexpr std::uint32_t Start = 0x100000;
}  // namespace RawButton

// One-dimensional axes (0 to 1).
namespace Axis1D {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t PrimaryIndexTrigger = 0x1;
constexpr std::uint32_t PrimaryHandTrigger = 0x4;
}  // namespace Axis1D

// Two-dimensional axes (-1 to 1 on each component).
namespace Axis2D {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t PrimaryThumbstick = 0x1;
}  // namespace Axis2D

}  // namespace platform
