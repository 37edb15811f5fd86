// The world's one T among the scene components that take that role (the game's `X::I()`):
// the first to claim it while none lives holds it, and a destroyed holder reads as null.
// It lives in the world's context, so each world has its own and a new one has none.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class WorldInstance {
public:
    // The current world's holder; null when none claimed the role or no world lives.
    static T* get() {
        World* w = World::currentOrNull();
        if (!w) return nullptr;
        const WorldInstance* s = w->services().template find<WorldInstance>();
        return s ? s->_holder.get() : nullptr;
    }
    // `t` takes the role in its world unless a living one holds it.
    static void claim(T& t) {
        WorldInstance& s = t.world().services().template get<WorldInstance>();
        if (!s._holder) s._holder = &t;
    }
    // `t` takes the role in its world, from whoever held it.
    static void replace(T& t) { t.world().services().template get<WorldInstance>()._holder = &t; }
    // `t` gives the role up (when it holds it).
    static void release(T& t) {
        if (WorldInstance* s = t.world().services().template find<WorldInstance>(); s && s->_holder.get() == &t)
            s->_holder.reset();
    }

private:
    Ref<T> _holder;
};

}  // namespace engine
