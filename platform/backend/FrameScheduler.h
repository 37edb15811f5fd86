// Work a headset back end owes the game on a later frame (completions of anchors,
// room loads, permissions, platform requests). `pump` runs what is due; work scheduled
// while pumping waits for a later pump, so nothing ever completes inside the call that
// asked for it. A completion that throws is logged and the others due still run.
// Scheduling allocates one slot.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class FrameScheduler {
public:
    // Runs `work` in the pump of the frame `frames` ahead (at least one).
    void schedule(int frames, std::function<void()> work) {
        const std::uint64_t due = _frame + static_cast<std::uint64_t>(frames < 1 ? 1 : frames);
        _pending.push_back({due, _nextOrder++, std::move(work)});
    }
    // Advances to `frame` and runs everything due by then, in scheduling order.
    void pump(std::uint64_t frame);
    std::size_t pending() const { return _pending.size(); }
    std::uint64_t frame() const { return _frame; }

private:
    struct Item {
        std::uint64_t due;
        std::uint64_t order;
        std::function<void()> work;
    };
    std::vector<Item> _pending;  // kept in scheduling order
    std::uint64_t _frame = 0;
    std::uint64_t _nextOrder = 0;
};

}  // namespace platform
