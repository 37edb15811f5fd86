// Names of the XR device layer: tracked nodes, device characteristic bits and the
// features a device can be asked for. Plain constants.
#pragma once

#include <cstdint>

namespace platform {

// Tracked places a device can sit at.
enum class XrNode : int { Head = 3, LeftHand = 4, RightHand = 5 };

// Bits describing what a device is.
namespace XrCharacteristics {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t HeadMounted = 0x1;
constexpr std::uint32_t HeldInHand = 0x4;
constexpr std::uint32_t TrackedDevice = 0x20;
constexpr std::uint32_t Controller = 0x40;
constexpr std::uint32_t Left = 0x100;
constexpr std::uint32_t Right = 0x200;
}  // namespace XrCharacteristics

// Boolean features.
enum class XrBoolFeature {
    UserPresence,
    IsTracked,
    TriggerButton,
    GripButton,
    MenuButton,
    PrimaryButton,
    SecondaryButton,
    Primary2DAxisClick,
    Secondary2DAxisClick,
};

// Analogue features, 0 to 1.
enum class XrFloatFeature { Trigger, Grip };

// Two-dimensional features, -1 to 1 per component.
enum class XrVector2Feature { Primary2DAxis };

}  // namespace platform
