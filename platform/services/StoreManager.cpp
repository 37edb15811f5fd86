#include "platform/services/StoreManager.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

void StoreManager::setEnabled(bool enabled) { SimulatedHeadset::current().state().storeEnabled = enabled; }
bool StoreManager::enabled() { return SimulatedHeadset::current().state().storeEnabled; }

bool StoreManager::initialized() {
    const HeadsetState& s = SimulatedHeadset::current().state();
    return s.storeEnabled && s.platformScript.storeClientRunning;
}

}  // namespace platform
