// The world's live behaviours in the order they became live: the list every per-frame
// callback walks. Removing leaves a gap that is closed after the outermost walk, so
// behaviours may enable, disable or destroy others while it runs; ones that became live
// during a walk are not visited by it. Allocation-free once its capacity is reached.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Behaviour;
}

namespace engine::detail {

class BehaviourList {
public:
    void add(Behaviour* b);
    void remove(Behaviour* b);
    std::size_t size() const { return _items.size() - _holes; }

    // Calls f(b) for every behaviour live when the walk began and still live.
    template <class F>
    void forEach(F&& f) {
        ++_walking;
        const std::size_t n = _items.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Behaviour* b = _items[i]) f(*b);
        if (--_walking == 0) compact();
    }

private:
    void compact();
    std::vector<Behaviour*> _items;
    std::size_t _holes = 0;
    int _walking = 0;
};

}  // namespace engine::detail
