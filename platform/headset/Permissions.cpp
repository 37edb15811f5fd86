#include "platform/headset/Permissions.h"

#include "platform/sim/SimulatedHeadset.h"

namespace platform {

bool Permissions::hasPermission(std::string_view name) {
    const auto& granted = SimulatedHeadset::current().state().granted;
    auto it = granted.find(name);
    return it != granted.end() && it->second;
}

void Permissions::requestPermission(std::string_view name, const std::shared_ptr<PermissionCallbacks>& callbacks) {
    SimulatedHeadset::current().requestPermission(name, callbacks);
}

}  // namespace platform
