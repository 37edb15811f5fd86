// One device of the XR device layer (the headset or a hand controller), read through its
// node. A cheap value handle: every read asks the installed back end, so a handle taken
// earlier reports the device as it is now (invalid once it disconnects). It sits beside
// the back end because the back end's connection events carry it.
#pragma once

#include <string>

#include "engine/math/Types.h"
#include "platform/backend/XrTypes.h"

namespace platform {

class XrDevice {
public:
    XrDevice() = default;
    explicit XrDevice(XrNode node) : _node(node), _bound(true) {}

    XrNode node() const { return _node; }
    // The device is connected at its node.
    bool isValid() const;
    std::string name() const;
    std::uint32_t characteristics() const;

    // A read succeeds when the device is valid and has the feature; `value` is left
    // untouched otherwise.
    bool tryGetFeatureValue(XrBoolFeature feature, bool& value) const;
    bool tryGetFeatureValue(XrFloatFeature feature, float& value) const;
    bool tryGetFeatureValue(XrVector2Feature feature, engine::Vector2& value) const;

    // Stops any vibration on the device (noted in the back end's record).
    void stopHaptics() const;

    friend bool operator==(const XrDevice& a, const XrDevice& b) { return a._bound == b._bound && a._node == b._node; }

private:
    XrNode _node = XrNode::Head;
    bool _bound = false;
};

}  // namespace platform
