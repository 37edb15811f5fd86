/*
 * Keeps each behaviour's _liveIndex equal to its slot, so remove() needs no search.
 */
#include "engine/core/BehaviourList.h"

#include "engine/core/Behaviour.h"

namespace engine::detail {

void BehaviourList::add(Behaviour* b) {
    b->_liveIndex = _items.size();
    _items.push_back(b);
}

void BehaviourList::remove(Behaviour* b) {
    _items[b->_liveIndex] = nullptr;
    ++_holes;
    if (_walking == 0) compact();
}

// Order is preserved: [A, null, C] becomes [A, C], and C's index drops from 2 to 1.
void BehaviourList::compact() {
    if (_holes == 0) return;
    std::size_t out = 0;
    for (Behaviour* b : _items) {
        if (!b) continue;
        b->_liveIndex = out;
        _items[out++] = b;
    }
    _items.resize(out);
    _holes = 0;
}

}  // namespace engine::detail
