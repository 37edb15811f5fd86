// A weak handle to a scene object or component: reads as null once its target has been
// destroyed (at the end of the frame that asked for it). Copying costs a reference-count
// step; reading costs one pointer hop. Dereferencing a null handle throws MissingReference,
// which the callback that did it catches and logs.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

struct MissingReference : std::runtime_error {
    MissingReference() : std::runtime_error("the object behind a handle has been destroyed") {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) _anchor = static_cast<const Object*>(target)->_anchor;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!_anchor || !_anchor->target) return nullptr;
        return static_cast<T*>(_anchor->target);
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throw MissingReference();
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { _anchor.reset(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<detail::Anchor> _anchor;
};

}  // namespace engine
