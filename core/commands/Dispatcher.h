// The static command bus. Every registered handler receives every command at once, in
// registration order, with no queue. A dispatch runs over the list as it was when it
// began (changes replace the list as a whole), so handlers may register, unregister or
// dispatch again; a nested dispatch completes before the outer one goes on. A handler
// that throws is logged with its class and the next handler still runs.
// Cost: one shared list copy per registration change; dispatching allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/commands/ControllerAction.h"
#include "engine/core/Ref.h"

class Dispatcher {
public:
    Dispatcher() = delete;

    // A handler is an owner and one of its methods; the same pair registered twice
    // receives each command twice.
    // A scene component that is destroyed while registered is skipped from then on.
    template <class T>
    static void Register(T* owner, void (T::*method)(const ControllerAction&)) {
        std::function<void(const ControllerAction&)> call;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            call = [alive = engine::Ref<T>(owner), method](const ControllerAction& a) {
                if (T* o = alive.get()) (o->*method)(a);
            };
        } else {
            call = [owner, method](const ControllerAction& a) { (owner->*method)(a); };
        }
        Add(Handler{Key{owner, typeid(T), MethodBytes(method)}, ClassName(typeid(T)), std::move(call)});
    }

    // Removes the latest registration of the same owner and method; nothing when none.
    template <class T>
    static void Unregister(T* owner, void (T::*method)(const ControllerAction&)) {
        Remove(Key{owner, typeid(T), MethodBytes(method)});
    }

    static void Dispatch(const ControllerAction& action);
    static void ClearRegistrations();
    static std::size_t Count();
    // The class of each registered handler, in registration order (for logs and tests).
    static std::vector<std::string> HandlerClasses();

    // The unqualified class name of a type, for log lines.
    static std::string ClassName(const std::type_info& type);

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Key {
        const void* owner;
        std::type_index type;
        Bytes method;
        bool operator==(const Key&) const = default;
    };
    struct Handler {
        Key key;
        std::string ownerName;
        std::function<void(const ControllerAction&)> call;
    };

    template <class M>
    static Bytes MethodBytes(M method) {
        static_assert(sizeof(M) <= sizeof(Bytes), "member pointer too large");
        Bytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    using List = std::vector<Handler>;
    static std::shared_ptr<const List>& Callbacks();
    static void Add(Handler handler);
    static void Remove(const Key& key);
};
