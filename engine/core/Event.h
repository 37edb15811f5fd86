// Multicast events: handlers run in subscription order; the list is snapshotted when
// fired (handlers added or removed during a fire take effect from the next fire);
// subscribing twice runs twice. A handler that throws is logged and the next one runs.
// Firing allocates nothing; subscribing allocates one slot.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void remove(std::uint64_t id) = 0;
    virtual bool has(std::uint64_t id) const = 0;
};
void reportHandlerFailure(const char* what);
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

private:
    template <class...> friend class Event;
    Connection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}
    std::weak_ptr<detail::EventCoreBase> _core;
    std::uint64_t _id = 0;
};

// Connections that drop together when the set is destroyed (a behaviour owns one).
class ConnectionSet {
public:
    ConnectionSet() = default;
    ConnectionSet(const ConnectionSet&) = delete;
    ConnectionSet& operator=(const ConnectionSet&) = delete;
    ~ConnectionSet() { disconnectAll(); }
    void add(Connection c) { _connections.push_back(std::move(c)); }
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

    Connection subscribe(Handler handler) {
        auto slot = std::make_unique<Slot>();
        slot->id = ++_core->clock;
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
                detail::reportHandlerFailure(e.what());
            } catch (...) {
                detail::reportHandlerFailure("unknown exception");
            }
        }
        if (--core->firing == 0) core->compact();
    }
    void operator()(Args... args) { fire(std::forward<Args>(args)...); }

    bool empty() const { return _core->live == 0; }
    std::size_t size() const { return _core->live; }
    void clear() {
        for (auto& slot : _core->slots) _core->remove(slot->id);
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        std::uint64_t removedAt = 0;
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
