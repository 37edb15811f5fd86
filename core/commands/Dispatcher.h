// The command bus. Every registered handler receives every command at once, in
// registration order, with no queue. The bus and its registrations are the current
// world's (its context), so a new world starts with none. It is an engine Event underneath, so it follows the
// event's rules: a dispatch runs over the handlers registered when it began (handlers may
// register, unregister or dispatch again; a nested dispatch completes before the outer one
// goes on), and a handler that throws is logged with its class as "[Class] handler failed:
// ..." while the next handler still runs.
// Cost: one slot per registration; dispatching allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/commands/ControllerAction.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

class Dispatcher {
public:
    Dispatcher() = delete;

    // A handler is an owner and one of its methods; the same pair registered twice
    // receives each command twice. The connection drops the registration when
    // disconnected (put it in the owner's ConnectionSet to drop it with the owner).
    // A scene component that is destroyed while registered is skipped from then on.
    template <class T>
    static engine::Connection Register(T* owner, void (T::*method)(const ControllerAction&)) {
        engine::Event<const ControllerAction&>::Handler call;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            call = [alive = engine::Ref<T>(owner), method](const ControllerAction& a) {
                if (T* o = alive.get()) (o->*method)(a);
            };
        } else {
            call = [owner, method](const ControllerAction& a) { (owner->*method)(a); };
        }
        engine::Connection c = Bus().subscribe(engine::Subscriber::of(owner), std::move(call));
        Remember(Key{owner, typeid(T), MethodBytes(method)}, engine::className(typeid(T)), c);
        return c;
    }

    // Removes the latest registration of the same owner and method; nothing when none.
    template <class T>
    static void Unregister(T* owner, void (T::*method)(const ControllerAction&)) {
        Remove(Key{owner, typeid(T), MethodBytes(method)});
    }

    static void Dispatch(const ControllerAction& action) { Bus().fire(action); }
    static void ClearRegistrations();
    static std::size_t Count() { return Bus().size(); }
    // The class of each registered handler, in registration order (for logs and tests).
    static std::vector<std::string> HandlerClasses();

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Key {
        const void* owner;
        std::type_index type;
        Bytes method;
        bool operator==(const Key&) const = default;
    };
    struct Registration {
        Key key;
        std::string ownerName;
        engine::Connection connection;
    };

    template <class M>
    static Bytes MethodBytes(M method) {
        static_assert(sizeof(M) <= sizeof(Bytes), "member pointer too large");
        Bytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    // The current world's bus and what was registered on it.
    struct Context {
        engine::Event<const ControllerAction&> bus;
        std::vector<Registration> registrations;
    };
    static engine::Event<const ControllerAction&>& Bus() { return engine::service<Context>().bus; }
    static std::vector<Registration>& Registrations() { return engine::service<Context>().registrations; }
    static void Remember(const Key& key, std::string ownerName, const engine::Connection& connection);
    static void Remove(const Key& key);
};
