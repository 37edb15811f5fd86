// The headset's passthrough: whether the device can show it, whether the headset
// recommends it as the background, and its two layers (kept by the installed back end).
#pragma once

#include "platform/backend/PassthroughLayer.h"

namespace platform {

class Passthrough {
public:
    enum class LayerKind { Underlay = 0, Reprojected = 1 };
    static bool isSupported();
    // The headset's answer whether passthrough is recommended as the app's background.
    static bool isRecommended();
    static PassthroughLayer& layer(LayerKind kind = LayerKind::Underlay);
};

}  // namespace platform
