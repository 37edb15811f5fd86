#include "platform/headset/HeadsetManager.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

namespace {
const HeadFrame& head() { return SimulatedHeadset::current().state().current.head; }
SimulatedHeadset::Events& events() { return SimulatedHeadset::current().events(); }
}  // namespace

HeadsetType HeadsetManager::systemHeadsetType() {
    const HeadsetState& s = SimulatedHeadset::current().state();
    return s.current.head.present ? s.config.headsetType : HeadsetType::None;
}

bool HeadsetManager::hasInputFocus() { return head().inputFocus; }
bool HeadsetManager::hasVrFocus() { return head().vrFocus; }
bool HeadsetManager::isUserPresent() { return head().userPresent; }
bool HeadsetManager::isTracking() { return head().tracking; }
Pose HeadsetManager::headPose() { return head().pose; }

FoveationLevel HeadsetManager::fixedFoveatedRenderingLevel() { return SimulatedHeadset::current().state().foveation; }

void HeadsetManager::setFixedFoveatedRenderingLevel(FoveationLevel level) {
    SimulatedHeadset& sim = SimulatedHeadset::current();
    sim.state().foveation = level;
    sim.record().foveationRequests.push_back(level);
}

std::string HeadsetManager::colorGamut() { return SimulatedHeadset::current().state().config.colorGamut; }

void HeadsetManager::notifyPlatformInitialized() { SimulatedHeadset::current().record().mediaLayerPlatformInitialized = true; }

engine::Event<>& HeadsetManager::inputFocusLost() { return events().inputFocusLost; }
engine::Event<>& HeadsetManager::inputFocusAcquired() { return events().inputFocusAcquired; }
engine::Event<>& HeadsetManager::headsetMounted() { return events().headsetMounted; }
engine::Event<>& HeadsetManager::headsetUnmounted() { return events().headsetUnmounted; }
engine::Event<>& HeadsetManager::trackingLost() { return events().trackingLost; }
engine::Event<>& HeadsetManager::trackingAcquired() { return events().trackingAcquired; }

}  // namespace platform
