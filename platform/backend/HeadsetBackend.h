// The seam between the headset and XR surfaces and whatever stands behind them: the
// simulated headset today, a desktop driver or an OpenXR back end later. The surfaces
// read and write its state, hand out its events, note the game's calls in its record,
// ask it for permissions and the anchor store, and schedule their completions on its
// scheduler; the run installs one (see Installed).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/backend/AnchorBackend.h"
#include "platform/backend/FrameScheduler.h"
#include "platform/backend/HandSkeleton.h"
#include "platform/backend/HeadsetState.h"

namespace platform {

class HeadsetBackend {
public:
    virtual ~HeadsetBackend() = default;

    // Advances one frame: samples the device, fires the events due and runs the
    // completions due on the scheduler.
    virtual void update(float deltaSeconds) = 0;
    // Frames advanced so far.
    virtual std::uint64_t frame() const = 0;

    virtual HeadsetState& state() = 0;
    virtual HeadsetEvents& events() = 0;
    virtual PlatformRecord& record() = 0;
    virtual FrameScheduler& scheduler() = 0;
    virtual HandSkeleton& skeleton(Side side) = 0;
    // Shared, so that an anchor component outliving the back end finds it gone.
    virtual std::shared_ptr<AnchorBackend> anchorStore() = 0;
    // Asks the system for a permission; `onAnswer` runs on a later frame, never inside
    // the call, and a granted permission shows in `state().granted` from then on.
    virtual void requestPermission(std::string_view name, std::function<void(PermissionAnswer)> onAnswer) = 0;
};

}  // namespace platform
