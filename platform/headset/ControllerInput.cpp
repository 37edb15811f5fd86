/*
 * Answers controller queries from the two frames, current and previous, kept in the installed back
 * end's state. Button queries build a bit set per frame with bitsOf, by role or by physical key,
 * and compare it with the bits asked for; edges come from comparing the two sets. Axis queries
 * walk the controllers the mask includes, while pose and velocity queries accept exactly one
 * controller through single. Nothing is stored here, so answers change only when the back end's
 * state does.
 */
#include "platform/headset/ControllerInput.h"

#include <algorithm>

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

namespace {

bool has(const ControllerFrame& c, ControllerControl control) {
    return (c.controls & static_cast<std::uint32_t>(control)) != 0;
}

// Both hands map to the same role bits, so bitsOf merges them: X on the left and A on the right
// both count as Button::One.
std::uint32_t roleBits(const ControllerFrame& c) {
    std::uint32_t bits = 0;
    if (has(c, ControllerControl::ButtonOne)) bits |= Button::One;
    if (has(c, ControllerControl::ButtonTwo)) bits |= Button::Two;
    // One menu key sets both bits, so asking for either Start or Back finds it.
    if (has(c, ControllerControl::Menu)) bits |= Button::Start | Button::Back;
    if (has(c, ControllerControl::IndexTrigger)) bits |= Button::PrimaryIndexTrigger;
    if (has(c, ControllerControl::HandTrigger)) bits |= Button::PrimaryHandTrigger;
    if (has(c, ControllerControl::Thumbstick)) bits |= Button::PrimaryThumbstick;
    return bits;
}

// The side picks the bit, so the hands stay apart even after merging: the index trigger gives
// 0x1000 on the left and 0x10 on the right.
std::uint32_t rawBits(const ControllerFrame& c, Side side) {
    std::uint32_t bits = 0;
    const bool left = side == Side::Left;
    if (has(c, ControllerControl::ButtonOne)) bits |= left ? RawButton::X : RawButton::A;
    if (has(c, ControllerControl::ButtonTwo)) bits |= left ? RawButton::Y : RawButton::B;
    if (has(c, ControllerControl::Thumbstick)) bits |= left ? RawButton::LThumbstick : RawButton::RThumbstick;
    if (has(c, ControllerControl::IndexTrigger)) bits |= left ? RawButton::LIndexTrigger : RawButton::RIndexTrigger;
    if (has(c, ControllerControl::HandTrigger)) bits |= left ? RawButton::LHandTrigger : RawButton::RHandTrigger;
    if (left && has(c, ControllerControl::Menu)) bits |= RawButton::Start;  // the right menu key belongs to the system
    return bits;
}

bool includes(std::uint32_t mask, Side side) {
    // Active overrides the side bits, so Active combined with Left still includes the right
    // controller.
    if (mask & ControllerMask::Active) return true;
    return (mask & (side == Side::Left ? ControllerMask::Left : ControllerMask::Right)) != 0;
}

// Bits held on the controllers of `mask` in one frame.
template <bool Raw>
std::uint32_t bitsOf(const HeadsetFrame& frame, std::uint32_t mask) {
    std::uint32_t bits = 0;
    for (Side side : {Side::Left, Side::Right}) {
        if (!includes(mask, side)) continue;
        const ControllerFrame& c = frame.controllers[static_cast<int>(side)];
        // A disconnected controller adds no bits, so a button held when it disconnects shows up as
        // released in the next comparison.
        if (!c.connected) continue;
        bits |= Raw ? rawBits(c, side) : roleBits(c);
    }
    return bits;
}

const HeadsetState& state() { return installed<HeadsetBackend>().state(); }

// The mask is compared whole, not bit by bit: Touch, Active or any other combination gives null,
// as one pose cannot stand for two controllers.
const ControllerFrame* single(std::uint32_t mask) {
    if (mask == ControllerMask::Left) return &state().current.controllers[0];
    if (mask == ControllerMask::Right) return &state().current.controllers[1];
    return nullptr;
}

}  // namespace

bool ControllerInput::get(std::uint32_t button, std::uint32_t mask) {
    return (bitsOf<false>(state().current, mask) & button) != 0;
}

// Needs some asked bit held now and none of them held in the previous frame. With One and Two
// asked together (0x3), pressing Two while One is already held gives no down edge. The same goes
// for one role held on one hand and then pressed on the other under Active.
bool ControllerInput::getDown(std::uint32_t button, std::uint32_t mask) {
    return (bitsOf<false>(state().current, mask) & button) != 0 && (bitsOf<false>(state().previous, mask) & button) == 0;
}

// The mirror of getDown: with several bits asked, the edge comes only when the last of them is let
// go.
bool ControllerInput::getUp(std::uint32_t button, std::uint32_t mask) {
    return (bitsOf<false>(state().current, mask) & button) == 0 && (bitsOf<false>(state().previous, mask) & button) != 0;
}

bool ControllerInput::getRaw(std::uint32_t rawButton, std::uint32_t mask) {
    return (bitsOf<true>(state().current, mask) & rawButton) != 0;
}

bool ControllerInput::getRawDown(std::uint32_t rawButton, std::uint32_t mask) {
    return (bitsOf<true>(state().current, mask) & rawButton) != 0 && (bitsOf<true>(state().previous, mask) & rawButton) == 0;
}

bool ControllerInput::getRawUp(std::uint32_t rawButton, std::uint32_t mask) {
    return (bitsOf<true>(state().current, mask) & rawButton) == 0 && (bitsOf<true>(state().previous, mask) & rawButton) != 0;
}

// Takes the maximum over controllers and over the axis bits asked, starting from 0: triggers at
// 0.3 on the left and 0.8 on the right give 0.8.
float ControllerInput::getAxis1D(std::uint32_t axis, std::uint32_t mask) {
    float value = 0.0f;
    for (Side side : {Side::Left, Side::Right}) {
        if (!includes(mask, side)) continue;
        const ControllerFrame& c = state().current.controllers[static_cast<int>(side)];
        if (!c.connected) continue;
        if (axis & Axis1D::PrimaryIndexTrigger) value = std::max(value, c.indexTrigger);
        if (axis & Axis1D::PrimaryHandTrigger) value = std::max(value, c.handTrigger);
    }
    return value;
}

engine::Vector2 ControllerInput::getAxis2D(std::uint32_t axis, std::uint32_t mask) {
    if (!(axis & Axis2D::PrimaryThumbstick)) return engine::Vector2(0.0f);
    for (Side side : {Side::Left, Side::Right}) {
        if (!includes(mask, side)) continue;
        const ControllerFrame& c = state().current.controllers[static_cast<int>(side)];
        // Returns even when the stick is centred: under Active, a connected left controller at (0,
        // 0) hides a right stick at (1, 0). Ask for Right to read that one.
        if (c.connected) return c.thumbstick;
    }
    return engine::Vector2(0.0f);
}

engine::Vector3 ControllerInput::getLocalControllerPosition(std::uint32_t mask) {
    const ControllerFrame* c = single(mask);
    return c && c->connected ? c->pose.position : engine::Vector3(0.0f);
}

engine::Quaternion ControllerInput::getLocalControllerRotation(std::uint32_t mask) {
    const ControllerFrame* c = single(mask);
    // The fallback has unit length, because an all-zero quaternion would not describe a rotation.
    return c && c->connected ? c->pose.rotation : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

engine::Vector3 ControllerInput::getLocalControllerVelocity(std::uint32_t mask) {
    const ControllerFrame* c = single(mask);
    return c && c->connected ? c->velocity : engine::Vector3(0.0f);
}

std::uint32_t ControllerInput::getConnectedControllers() {
    std::uint32_t mask = ControllerMask::None;
    if (state().current.controllers[0].connected) mask |= ControllerMask::Left;
    if (state().current.controllers[1].connected) mask |= ControllerMask::Right;
    return mask;
}

bool ControllerInput::isControllerConnected(std::uint32_t mask) {
    const std::uint32_t connected = getConnectedControllers();
    // Active asks for at least one controller, whereas other masks need every one of their bits
    // connected: Touch (0x3) with only Left (0x1) connected is false.
    if (mask & ControllerMask::Active) return connected != ControllerMask::None;
    // None needs its own test, since an empty mask would otherwise match any set of connected
    // controllers.
    return mask != ControllerMask::None && (connected & mask) == mask;
}

}  // namespace platform
