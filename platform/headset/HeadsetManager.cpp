/*
 * Forwards each call to the installed back end, looked up anew every time, so no state is held
 * here. Flags and the head pose come from the current frame, while foveation and colour gamut sit
 * beside the frames in the wider state. The event getters return references to the back end's own
 * events, so handlers are attached there.
 */
#include "platform/headset/HeadsetManager.h"

#include "platform/backend/HeadsetBackend.h"
#include "platform/backend/Installed.h"

namespace platform {

namespace {
const HeadFrame& head() { return installed<HeadsetBackend>().state().current.head; }
HeadsetEvents& events() { return installed<HeadsetBackend>().events(); }
}  // namespace

HeadsetType HeadsetManager::systemHeadsetType() {
    const HeadsetState& s = installed<HeadsetBackend>().state();
    // The type depends on presence in the current frame, so it turns to None while no headset is
    // present, whatever type the state holds.
    return s.current.head.present ? s.headsetType : HeadsetType::None;
}

bool HeadsetManager::hasInputFocus() { return head().inputFocus; }
bool HeadsetManager::hasVrFocus() { return head().vrFocus; }
bool HeadsetManager::isUserPresent() { return head().userPresent; }
bool HeadsetManager::isTracking() { return head().tracking; }
Pose HeadsetManager::headPose() { return head().pose; }

FoveationLevel HeadsetManager::fixedFoveatedRenderingLevel() { return installed<HeadsetBackend>().state().foveation; }

void HeadsetManager::setFixedFoveatedRenderingLevel(FoveationLevel level) {
    HeadsetBackend& headset = installed<HeadsetBackend>();
    // The level takes effect in the state at once, so the getter returns it straight away; the
    // record keeps every request, repeats included.
    headset.state().foveation = level;
    headset.record().foveationRequests.push_back(level);
}

std::string HeadsetManager::colorGamut() { return installed<HeadsetBackend>().state().colorGamut; }

void HeadsetManager::notifyPlatformInitialized() { installed<HeadsetBackend>().record().mediaLayerPlatformInitialized = true; }

engine::Event<>& HeadsetManager::inputFocusLost() { return events().inputFocusLost; }
engine::Event<>& HeadsetManager::inputFocusAcquired() { return events().inputFocusAcquired; }
engine::Event<>& HeadsetManager::headsetMounted() { return events().headsetMounted; }
engine::Event<>& HeadsetManager::headsetUnmounted() { return events().headsetUnmounted; }
engine::Event<>& HeadsetManager::trackingLost() { return events().trackingLost; }
engine::Event<>& HeadsetManager::trackingAcquired() { return events().trackingAcquired; }

}  // namespace platform
