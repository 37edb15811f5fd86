// Subscribes an object's method to an event, naming the object as the subscriber: a
// failure inside it is logged as "[ActiveLevelService] handler failed: ..." and the event
// goes on to its next handler. The owner must outlive the connection (keep it in a
// ConnectionSet the owner holds).
#pragma once

#include "engine/core/Event.h"

template <class T, class... Args, class... Params>
engine::Connection SubscribeMethod(engine::Event<Args...>& event, T* owner, void (T::*method)(Params...)) {
    return event.subscribe(engine::Subscriber::of(owner), [owner, method](Args... args) { (owner->*method)(args...); });
}
