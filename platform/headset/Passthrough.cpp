/*
 * Reads passthrough support, recommendation and layers from the installed headset back end's
 * state.
 */
#include "platform/headset/Passthrough.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

bool Passthrough::isSupported() { return installed<HeadsetBackend>().state().passthroughSupported; }

bool Passthrough::isRecommended() { return installed<HeadsetBackend>().state().passthroughRecommended; }

PassthroughLayer& Passthrough::layer(LayerKind kind) {
    // The layer is returned by reference, so a caller's changes land in that shared state.
    return installed<HeadsetBackend>().state().passthroughLayers[static_cast<int>(kind)];
}

}  // namespace platform
