/*
 * Empties the queue in two passes: due items first move from `_pending` to a local list, then run
 * from there.
 */
#include "platform/backend/FrameScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace platform {

void FrameScheduler::pump(std::uint64_t frame) {
    // Set before the work runs, so a completion calling `schedule(1)` inside `pump(10)` is due at
    // 11.
    _frame = frame;
    // A completion may push to `_pending` and reallocate it, so none runs while it is iterated.
    std::vector<Item> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->due <= frame) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Completions run game code: one that throws must not take the others with it.
    for (Item& item : due) {
        try {
            item.work();
        } catch (const std::exception& e) {
            engine::log::error(std::string("[FrameScheduler] a completion failed: ") + e.what());
        } catch (...) {
            engine::log::error("[FrameScheduler] a completion failed: unknown exception");
        }
    }
}

}  // namespace platform
