// Pair bookkeeping behind contact callbacks: the pairs of colliders that touch in a step,
// compared with the previous step, give entered, staying and exited pairs, in a stable
// order (by collider id) so the same inputs always call back in the same order.
// Buffers grow to the largest step seen and are reused; a step allocates nothing after that.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class ContactTracker {
public:
    enum class Change : std::uint8_t { Enter, Stay, Exit };

    struct Pair {
        std::uint32_t a = 0;  // lower collider id
        std::uint32_t b = 0;  // higher collider id
        std::uint32_t data = 0;  // caller's index for this step's contact data (enter and stay)
        bool trigger = false;
        std::uint32_t order = 0;  // report order within the step: the first report of a pair wins
        friend bool operator<(const Pair& l, const Pair& r) { return l.a != r.a ? l.a < r.a : l.b < r.b; }
        bool same(const Pair& o) const { return a == o.a && b == o.b; }
    };

    struct Transition {
        Pair pair;
        Change change;
    };

    // Starts collecting the touching pairs of a step.
    void beginStep() { _current.clear(); }
    // Records that two colliders touch in this step; the first report of a pair wins.
    void touch(std::uint32_t a, std::uint32_t b, bool trigger, std::uint32_t data);
    // Ends the step: `out` receives exits, then enters and stays, each in pair order.
    void endStep(std::vector<Transition>& out);
    // Ends every pair that involves `id` (a collider disabled or gone); `out` gets the exits.
    void remove(std::uint32_t id, std::vector<Transition>& out);

    const std::vector<Pair>& active() const { return _active; }
    bool touching(std::uint32_t a, std::uint32_t b) const;

private:
    std::vector<Pair> _current;
    std::vector<Pair> _active;
    std::vector<Pair> _scratch;
};

}  // namespace engine
