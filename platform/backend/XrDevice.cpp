/*
 * Answers device queries from the installed back end's current frame. No sampled value is kept
 * here, so the same device can be valid in one frame and not in the next. Name, characteristics
 * and feature reads go through `isValid` first, and a failed feature read returns false with the
 * caller's `value` untouched.
 */
#include "platform/backend/XrDevice.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

namespace {

// Looked up on each call, and throws std::logic_error when no back end is installed.
HeadsetBackend& headset() { return installed<HeadsetBackend>(); }

// Controller of a hand node, or null for the head.
const ControllerFrame* controllerAt(const HeadsetState& s, XrNode node) {
    if (node == XrNode::LeftHand) return &s.current.controllers[0];
    if (node == XrNode::RightHand) return &s.current.controllers[1];
    return nullptr;
}

// Controls are bit flags: with `controls` at 0x11, ButtonOne (0x1) and IndexTrigger (0x10) are
// held and HandTrigger (0x20) is not.
bool held(const ControllerFrame& c, ControllerControl control) {
    return (c.controls & static_cast<std::uint32_t>(control)) != 0;
}

}  // namespace

bool XrDevice::isValid() const {
    // Tested before the back end is looked up, so an unbound device reports invalid even with
    // nothing installed.
    if (!_bound) return false;
    const HeadsetState& s = headset().state();
    if (_node == XrNode::Head) return s.current.head.present;
    const ControllerFrame* c = controllerAt(s, _node);
    // The null test covers a node that is neither the head nor a hand.
    return c && c->connected;
}

std::string XrDevice::name() const {
    if (!isValid()) return {};
    const HeadsetState& s = headset().state();
    switch (_node) {
        case XrNode::Head: return s.headDeviceName;
        case XrNode::LeftHand: return s.leftControllerName;
        case XrNode::RightHand: return s.rightControllerName;
    }
    return {};
}

std::uint32_t XrDevice::characteristics() const {
    if (!isValid()) return XrCharacteristics::None;
    using namespace XrCharacteristics;
    switch (_node) {
        case XrNode::Head: return HeadMounted | TrackedDevice;
        case XrNode::LeftHand: return HeldInHand | TrackedDevice | Controller | Left;
        case XrNode::RightHand: return HeldInHand | TrackedDevice | Controller | Right;
    }
    return None;
}

bool XrDevice::tryGetFeatureValue(XrBoolFeature feature, bool& value) const {
    if (!isValid()) return false;
    const HeadsetState& s = headset().state();
    if (_node == XrNode::Head) {
        if (feature == XrBoolFeature::UserPresence) {
            value = s.current.head.userPresent;
            return true;
        }
        if (feature == XrBoolFeature::IsTracked) {
            value = s.current.head.tracking;
            return true;
        }
        return false;
    }
    // Safe to dereference: the head has returned above, and `isValid` is true for other nodes only
    // when `controllerAt` found a controller.
    const ControllerFrame& c = *controllerAt(s, _node);
    switch (feature) {
        case XrBoolFeature::UserPresence: return false;
        // A connected controller counts as tracked; a disconnected one has already failed
        // `isValid`.
        case XrBoolFeature::IsTracked: value = true; return true;
        case XrBoolFeature::TriggerButton: value = held(c, ControllerControl::IndexTrigger); return true;
        case XrBoolFeature::GripButton: value = held(c, ControllerControl::HandTrigger); return true;
        case XrBoolFeature::MenuButton: value = held(c, ControllerControl::Menu); return true;
        case XrBoolFeature::PrimaryButton: value = held(c, ControllerControl::ButtonOne); return true;
        case XrBoolFeature::SecondaryButton: value = held(c, ControllerControl::ButtonTwo); return true;
        case XrBoolFeature::Primary2DAxisClick: value = held(c, ControllerControl::Thumbstick); return true;
        case XrBoolFeature::Secondary2DAxisClick: return false;  // touch controllers have one stick
    }
    return false;
}

bool XrDevice::tryGetFeatureValue(XrFloatFeature feature, float& value) const {
    if (!isValid() || _node == XrNode::Head) return false;
    const ControllerFrame& c = *controllerAt(headset().state(), _node);
    // Any feature other than Trigger reads the hand trigger.
    value = feature == XrFloatFeature::Trigger ? c.indexTrigger : c.handTrigger;
    return true;
}

bool XrDevice::tryGetFeatureValue(XrVector2Feature feature, engine::Vector2& value) const {
    if (!isValid() || _node == XrNode::Head || feature != XrVector2Feature::Primary2DAxis) return false;
    value = controllerAt(headset().state(), _node)->thumbstick;
    return true;
}

void XrDevice::stopHaptics() const {
    // Needs only a bound device, not a valid one, so a stop for a disconnected controller is still
    // recorded, stamped with the back end's frame.
    if (!_bound) return;
    HeadsetBackend& h = headset();
    h.record().xrHapticsStops.push_back({h.frame(), _node});
}

}  // namespace platform
