#include "platform/headset/Passthrough.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

void PassthroughLayer::setEnabled(bool enabled) {
    _enabled = enabled;
    _enabledHistory.push_back(enabled);
    ++_writes;
}
void PassthroughLayer::setOpacity(float opacity) {
    _opacity = opacity;
    ++_writes;
}
void PassthroughLayer::setColorMapBrightness(float value) {
    _brightness = value;
    ++_writes;
}
void PassthroughLayer::setColorMapContrast(float value) {
    _contrast = value;
    ++_writes;
}
void PassthroughLayer::setColorMapSaturation(float value) {
    _saturation = value;
    ++_writes;
}

bool Passthrough::isSupported() { return SimulatedHeadset::current().state().passthroughSupported; }

bool Passthrough::isRecommended() { return SimulatedHeadset::current().state().config.passthroughRecommended; }

PassthroughLayer& Passthrough::layer(LayerKind kind) {
    return SimulatedHeadset::current().state().passthroughLayers[static_cast<int>(kind)];
}

}  // namespace platform
