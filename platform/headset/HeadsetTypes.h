// Constants and small value types of the headset maker's SDK surface: controller masks,
// button and axis codes, headset type codes, fingers, confidences, foveation levels.
// Plain data; no behaviour.
#pragma once

#include <cstdint>

#include "engine/math/Types.h"

namespace platform {

// Which physical hand a controller, tracked hand or skeleton belongs to.
enum class Side { Left = 0, Right = 1 };

// A position and rotation in the headset's tracking space.
struct Pose {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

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

// The system headset type codes the headset reports. Any other value may be reported too.
enum class HeadsetType : int {
    None = 0,
    Quest = 8,
    Quest2 = 9,
    QuestPro = 10,
    Quest3 = 11,
    RiftDk1 = 4096,
    RiftDk2 = 4097,
    RiftCv1 = 4098,
    RiftCb = 4099,
    RiftS = 4100,
    LinkQuest = 4101,
    LinkQuest2 = 4102,
    LinkQuestPro = 4103,
    LinkQuest3 = 4104,
};

// Fixed foveated rendering levels.
enum class FoveationLevel : int { Off = 0, Low = 1, Medium = 2, High = 3 };

// Fingers of a tracked hand, in the SDK's order.
enum class HandFinger : int { Thumb = 0, Index = 1, Middle = 2, Ring = 3, Pinky = 4 };
constexpr int FingerCount = 5;

// How much the headset trusts a hand or finger. Other values may be reported; readers
// treat them as untrusted.
enum class TrackingConfidence : int { Low = 0, High = 1 };

}  // namespace platform
