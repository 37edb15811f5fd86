// A world's context: one instance per type of what a run shares (the preference store,
// the web client, the game's state and command bus ...), made on first use or installed,
// and destroyed with the world, last made first. A second world has a context of its own,
// so it starts with nothing of the first. Look-up is an index into a small vector by a
// per-type number: no strings, no RTTI. Knows nothing of what it holds.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class World;

namespace detail {
std::size_t nextServiceId();
// A number per type, the same in every library of the program.
template <class T>
std::size_t serviceId() {
    static const std::size_t id = nextServiceId();
    return id;
}
}  // namespace detail

class Services {
public:
    explicit Services(World& world) : _world(world) {}
    // Destroys what it owns, last made first (a service may still reach one made before it).
    ~Services() { clear(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // This context's T, made on first use (from the world when T takes one, else by default).
    template <class T>
    T& get() {
        const std::size_t id = detail::serviceId<T>();
        if (id < _slots.size() && _slots[id]) return *static_cast<T*>(_slots[id]);
        if constexpr (std::is_constructible_v<T, World&>) return adopt(std::make_unique<T>(_world));
        else if constexpr (std::is_default_constructible_v<T>) return adopt(std::make_unique<T>());
        else throw std::logic_error("[Services] a service that cannot be made on first use was never installed");
    }
    // This context's T, or null when none was made or installed.
    template <class T>
    T* find() const {
        const std::size_t id = detail::serviceId<T>();
        return id < _slots.size() ? static_cast<T*>(_slots[id]) : nullptr;
    }
    // Makes this context's T from `args`; the one already there (if any) goes first.
    template <class T, class... Args>
    T& install(Args&&... args) {
        remove<T>();
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Makes `instance` this context's T without owning it (an implementation living in
    // the scene behind an interface); it must outlive the binding or be unbound first.
    template <class T>
    void bind(T& instance) {
        remove<T>();
        slot(detail::serviceId<T>()) = &instance;
    }
    // Drops this context's T: destroyed when owned, forgotten when bound.
    template <class T>
    void remove() {
        const std::size_t id = detail::serviceId<T>();
        if (id >= _slots.size() || !_slots[id]) return;
        _slots[id] = nullptr;
        for (std::size_t i = _owned.size(); i-- > 0;)
            if (_owned[i].id == id) {
                Owned gone = std::move(_owned[i]);
                _owned.erase(_owned.begin() + static_cast<std::ptrdiff_t>(i));
                gone.destroy(gone.ptr);
                return;
            }
    }
    // Destroys everything, last made first; a service made during that goes too.
    void clear();

    std::size_t size() const { return _owned.size(); }

private:
    struct Owned {
        std::size_t id;
        void* ptr;
        void (*destroy)(void*);
    };
    template <class T>
    T& adopt(std::unique_ptr<T> made) {
        T* t = made.release();
        _owned.push_back(Owned{detail::serviceId<T>(), t, [](void* p) { delete static_cast<T*>(p); }});
        slot(detail::serviceId<T>()) = t;
        return *t;
    }
    void*& slot(std::size_t id) {
        if (id >= _slots.size()) _slots.resize(id + 1, nullptr);
        return _slots[id];
    }

    World& _world;
    std::vector<void*> _slots;   // by type number
    std::vector<Owned> _owned;   // creation order
};

}  // namespace engine
