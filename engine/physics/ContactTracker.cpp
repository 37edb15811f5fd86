#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace engine {

void ContactTracker::touch(std::uint32_t a, std::uint32_t b, bool trigger, std::uint32_t data) {
    if (a == b) return;
    if (b < a) std::swap(a, b);
    _current.push_back(Pair{a, b, data, trigger, static_cast<std::uint32_t>(_current.size())});
}

void ContactTracker::endStep(std::vector<Transition>& out) {
    out.clear();
    // Report order breaks ties, so the first report of a pair comes first and the later
    // ones are dropped (std::sort, unlike stable_sort, needs no buffer).
    std::sort(_current.begin(), _current.end(), [](const Pair& l, const Pair& r) {
        return l.same(r) ? l.order < r.order : l < r;
    });
    _current.erase(std::unique(_current.begin(), _current.end(), [](const Pair& l, const Pair& r) { return l.same(r); }),
                   _current.end());

    // Exits: active pairs not touching any more.
    std::size_t i = 0, j = 0;
    while (i < _active.size()) {
        while (j < _current.size() && _current[j] < _active[i]) ++j;
        if (j == _current.size() || !_current[j].same(_active[i])) out.push_back({_active[i], Change::Exit});
        ++i;
    }
    // Enters and stays, in pair order.
    i = 0;
    for (const Pair& p : _current) {
        while (i < _active.size() && _active[i] < p) ++i;
        const bool was = i < _active.size() && _active[i].same(p);
        out.push_back({p, was ? Change::Stay : Change::Enter});
    }
    std::swap(_active, _current);
    _current.clear();
}

void ContactTracker::remove(std::uint32_t id, std::vector<Transition>& out) {
    _scratch.clear();
    for (const Pair& p : _active) {
        if (p.a == id || p.b == id)
            out.push_back({p, Change::Exit});
        else
            _scratch.push_back(p);
    }
    std::swap(_active, _scratch);
}

bool ContactTracker::touching(std::uint32_t a, std::uint32_t b) const {
    if (b < a) std::swap(a, b);
    const Pair key{a, b, 0, false, 0};
    auto it = std::lower_bound(_active.begin(), _active.end(), key);
    return it != _active.end() && it->same(key);
}

}  // namespace engine
