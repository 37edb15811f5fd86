// Multicast events: handlers run in subscription order; the list is snapshotted when
// fired (handlers added or removed during a fire take effect from the next fire);
// subscribing twice runs twice. One rule for a handler that throws, whoever subscribed
// it: the event logs "[SubscriberClass] handler failed: <message>" and the next handler
// runs; the subscription stays. The subscriber is named by subscribe(owner, ...) or by the
// ConnectionSet the connection goes into; an anonymous one logs as "[Event]".
// Firing allocates nothing; subscribing allocates one slot.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// Who subscribed a handler, read only when the handler fails: a scene object or component
// by its dynamic class, anything else by its static class.
class Subscriber {
public:
    Subscriber() = default;
    template <class T>
    static Subscriber of(const T* owner) {
        Subscriber s;
        if constexpr (std::is_base_of_v<Object, T>) s._object = owner;
        else s._type = &typeid(T);
        return s;
    }
    bool named() const { return _object || _type; }
    std::string className() const;

private:
    const Object* _object = nullptr;
    const std::type_info* _type = nullptr;
};

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void remove(std::uint64_t id) = 0;
    virtual bool has(std::uint64_t id) const = 0;
    virtual void name(std::uint64_t id, const Subscriber& who) = 0;
};
void reportHandlerFailure(const Subscriber& who, const char* message);
}  // namespace detail

// A handle to one subscription. Copyable; disconnecting twice, or after the event
// is gone, does nothing.
class Connection {
public:
    Connection() = default;
    void disconnect() {
        if (auto core = _core.lock()) core->remove(_id);
        _core.reset();
    }
    bool connected() const {
        auto core = _core.lock();
        return core && core->has(_id);
    }
    // Names the subscriber for the failure log line (a ConnectionSet with an owner does it).
    void name(const Subscriber& who) const {
        if (auto core = _core.lock()) core->name(_id, who);
    }

private:
    template <class...> friend class Event;
    Connection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}
    std::weak_ptr<detail::EventCoreBase> _core;
    std::uint64_t _id = 0;
};

// Connections that drop together when the set is destroyed (a behaviour owns one). A set
// made with its owner (`ConnectionSet _connections{this};`) names the owner as the
// subscriber of every connection added.
class ConnectionSet {
public:
    ConnectionSet() = default;
    template <class T>
    explicit ConnectionSet(const T* owner) : _owner(Subscriber::of(owner)) {}
    ConnectionSet(const ConnectionSet&) = delete;
    ConnectionSet& operator=(const ConnectionSet&) = delete;
    ~ConnectionSet() { disconnectAll(); }
    void add(Connection c) {
        if (_owner.named()) c.name(_owner);
        _connections.push_back(std::move(c));
    }
    ConnectionSet& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    void disconnectAll() {
        for (Connection& c : _connections) c.disconnect();
        _connections.clear();
    }
    std::size_t size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
    Subscriber _owner;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Connection subscribe(Handler handler) { return subscribe(Subscriber(), std::move(handler)); }
    Connection subscribe(const Subscriber& who, Handler handler) {
        auto slot = std::make_unique<Slot>();
        slot->id = ++_core->clock;
        slot->who = who;
        slot->fn = std::move(handler);
        std::uint64_t id = slot->id;
        _core->slots.push_back(std::move(slot));
        ++_core->live;
        return Connection(_core, id);
    }

    // Runs every handler subscribed when the fire began and not removed before.
    void fire(Args... args) {
        std::shared_ptr<Core> core = _core;  // survives the event's owner being destroyed by a handler
        const std::uint64_t began = ++core->clock;
        const std::size_t n = core->slots.size();
        ++core->firing;
        for (std::size_t i = 0; i < n; ++i) {
            Slot* slot = core->slots[i].get();
            if (slot->removedAt != 0 && slot->removedAt < began) continue;
            try {
                slot->fn(args...);
            } catch (const std::exception& e) {
                detail::reportHandlerFailure(slot->who, e.what());
            } catch (...) {
                detail::reportHandlerFailure(slot->who, "unknown exception");
            }
        }
        if (--core->firing == 0) core->compact();
    }
    void operator()(Args... args) { fire(std::forward<Args>(args)...); }

    bool empty() const { return _core->live == 0; }
    std::size_t size() const { return _core->live; }
    void clear() { _core->removeAll(); }

private:
    struct Slot {
        std::uint64_t id = 0;
        std::uint64_t removedAt = 0;
        Subscriber who;
        Handler fn;
    };
    struct Core final : detail::EventCoreBase {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t clock = 0;
        std::size_t live = 0;
        int firing = 0;
        bool dirty = false;

        void remove(std::uint64_t id) override {
            for (auto& slot : slots)
                if (slot->id == id && slot->removedAt == 0) {
                    slot->removedAt = ++clock;
                    --live;
                    dirty = true;
                    break;
                }
            if (firing == 0) compact();
        }
        void removeAll() {
            const std::uint64_t at = ++clock;
            for (auto& slot : slots)
                if (slot->removedAt == 0) slot->removedAt = at;
            live = 0;
            dirty = true;
            if (firing == 0) compact();
        }
        void name(std::uint64_t id, const Subscriber& who) override {
            for (auto& slot : slots)
                if (slot->id == id) slot->who = who;
        }
        bool has(std::uint64_t id) const override {
            for (const auto& slot : slots)
                if (slot->id == id) return slot->removedAt == 0;
            return false;
        }
        void compact() {
            if (!dirty) return;
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->removedAt != 0; });
            dirty = false;
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace engine
