/*
 * Keeps a list beside the bus that ties each owner and method to its connection, so that a handler
 * can be removed by a caller that did not keep the connection.
 */
#include "core/commands/Dispatcher.h"

#include <utility>

void Dispatcher::Remember(const Key& key, std::string ownerName, const engine::Connection& connection) {
    auto& list = Registrations();
    // Registrations dropped through their connection are forgotten here.
    std::erase_if(list, [](const Registration& r) { return !r.connection.connected(); });
    list.push_back({key, std::move(ownerName), connection});
}

void Dispatcher::Remove(const Key& key) {
    auto& list = Registrations();
    for (std::size_t i = list.size(); i-- > 0;) {
        // A disconnected entry with the same key is passed over. If a pair was registered twice
        // and the later connection is already dropped, the earlier live one is removed.
        if (list[i].key == key && list[i].connection.connected()) {
            list[i].connection.disconnect();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void Dispatcher::ClearRegistrations() {
    Bus().clear();
    Registrations().clear();
}

std::vector<std::string> Dispatcher::HandlerClasses() {
    std::vector<std::string> names;
    for (const Registration& r : Registrations())
        if (r.connection.connected()) names.push_back(r.ownerName);
    return names;
}
