/*
 * Setters store what they are given, neither clamped nor compared with the old value, and count
 * the call.
 */
#include "platform/backend/PassthroughLayer.h"

namespace platform {

void PassthroughLayer::setEnabled(bool enabled) {
    _enabled = enabled;
    // Repeats are kept: setting true twice adds two entries.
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

}  // namespace platform
