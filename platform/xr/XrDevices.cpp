/*
 * Passes each query to the headset back end installed at the time of the call and stores nothing
 * itself, so a back end must be installed before the events, runtime name or texture scale are
 * used.
 */
#include "platform/xr/XrDevices.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

XrDevice XrDevices::deviceAtNode(XrNode node) { return XrDevice(node); }

void XrDevices::getDevices(std::vector<XrDevice>& out) {
    out.clear();
    for (XrNode node : {XrNode::Head, XrNode::LeftHand, XrNode::RightHand}) {
        XrDevice device(node);
        if (device.isValid()) out.push_back(device);
    }
}

engine::Event<XrDevice>& XrDevices::deviceConnected() { return installed<HeadsetBackend>().events().deviceConnected; }
engine::Event<XrDevice>& XrDevices::deviceDisconnected() { return installed<HeadsetBackend>().events().deviceDisconnected; }

std::string XrDevices::loadedDeviceName() { return installed<HeadsetBackend>().state().xrRuntimeName; }

float XrDevices::eyeTextureResolutionScale() { return installed<HeadsetBackend>().state().eyeTextureScale; }

// A zero, negative or NaN scale is ignored and the previous one stays.
void XrDevices::setEyeTextureResolutionScale(float scale) {
    if (scale > 0.0f) installed<HeadsetBackend>().state().eyeTextureScale = scale;
}

}  // namespace platform
