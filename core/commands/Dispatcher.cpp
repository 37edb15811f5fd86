#include "core/commands/Dispatcher.h"

#include <exception>
#include <utility>

#include "core/util/MethodHandler.h"
#include "engine/core/Log.h"

std::shared_ptr<const Dispatcher::List>& Dispatcher::Callbacks() {
    static std::shared_ptr<const List> list = std::make_shared<const List>();
    return list;
}

std::string Dispatcher::ClassName(const std::type_info& type) { return method_handler::ClassName(type); }

void Dispatcher::Add(Handler handler) {
    auto next = std::make_shared<List>(*Callbacks());
    next->push_back(std::move(handler));
    Callbacks() = std::move(next);
}

void Dispatcher::Remove(const Key& key) {
    const List& list = *Callbacks();
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].key == key) {
            auto next = std::make_shared<List>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            Callbacks() = std::move(next);
            return;
        }
    }
}

void Dispatcher::Dispatch(const ControllerAction& action) {
    // Holding the list keeps it alive even when a handler replaces or clears it.
    const std::shared_ptr<const List> list = Callbacks();
    for (const Handler& handler : *list) {
        try {
            handler.call(action);
        } catch (const std::exception& e) {
            engine::log::error("[Dispatcher] " + handler.ownerName + " failed on " +
                               std::string(ToString(action.type)) + ": " + e.what());
        } catch (...) {
            engine::log::error("[Dispatcher] " + handler.ownerName + " failed on " +
                               std::string(ToString(action.type)) + ": unknown exception");
        }
    }
}

void Dispatcher::ClearRegistrations() { Callbacks() = std::make_shared<const List>(); }

std::size_t Dispatcher::Count() { return Callbacks()->size(); }

std::vector<std::string> Dispatcher::HandlerClasses() {
    std::vector<std::string> names;
    for (const Handler& handler : *Callbacks()) names.push_back(handler.ownerName);
    return names;
}
