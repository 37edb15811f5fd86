#include "platform/xr/XrDevices.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

XrDevice XrDevices::deviceAtNode(XrNode node) { return XrDevice(node); }

void XrDevices::getDevices(std::vector<XrDevice>& out) {
    out.clear();
    for (XrNode node : {XrNode::Head, XrNode::LeftHand, XrNode::RightHand}) {
        XrDevice device(node);
        if (device.isValid()) out.push_back(device);
    }
}

engine::Event<XrDevice>& XrDevices::deviceConnected() { return SimulatedHeadset::current().events().deviceConnected; }
engine::Event<XrDevice>& XrDevices::deviceDisconnected() { return SimulatedHeadset::current().events().deviceDisconnected; }

std::string XrDevices::loadedDeviceName() { return SimulatedHeadset::current().state().config.xrRuntimeName; }

float XrDevices::eyeTextureResolutionScale() { return SimulatedHeadset::current().state().eyeTextureScale; }

void XrDevices::setEyeTextureResolutionScale(float scale) {
    if (scale > 0.0f) SimulatedHeadset::current().state().eyeTextureScale = scale;
}

}  // namespace platform
