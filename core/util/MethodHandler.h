// Subscribes an object's method to an event so that a failure inside it is logged with
// the object's class ("[ActiveLevelService] handler failed: ...") and the event goes on
// to its next handler. The owner must outlive the connection (keep it in a
// ConnectionSet the owner holds).
#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace method_handler {
// The unqualified class name of a type.
std::string ClassName(const std::type_info& type);
void ReportFailure(const std::type_info& owner, const char* what);
}  // namespace method_handler

template <class T, class... Args, class... Params>
engine::Connection SubscribeMethod(engine::Event<Args...>& event, T* owner, void (T::*method)(Params...)) {
    return event.subscribe([owner, method](Args... args) {
        try {
            (owner->*method)(args...);
        } catch (const std::exception& e) {
            method_handler::ReportFailure(typeid(T), e.what());
        } catch (...) {
            method_handler::ReportFailure(typeid(T), "unknown exception");
        }
    });
}
