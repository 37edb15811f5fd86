/*
 * Builds the failure line for a throwing handler, naming the subscriber by its object's dynamic
 * class, else its recorded static type, else "Event".
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

namespace engine {

std::string Subscriber::className() const {
    if (_object) return _object->className();
    if (_type) return engine::className(*_type);
    return "Event";
}

namespace detail {

void reportHandlerFailure(const Subscriber& who, const char* message) {
    log::error("[" + who.className() + "] handler failed: " + message);
}

}  // namespace detail
}  // namespace engine
