// The analytics hub: forwards each named event, synchronously and in subscription order,
// to every tracker subscribed at that moment; with none it does nothing. A tracker's
// failure reaches the caller. The trackers are the current world's (its context). Header-only, so the core's services can send events
// without linking the online library; the hub owns the trackers it is given.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analytics/IAnalyticsTracker.h"
#include "engine/core/World.h"

class Analytics {
public:
    Analytics() = delete;

    static void Subscribe(std::shared_ptr<IAnalyticsTracker> tracker) { Trackers().push_back(std::move(tracker)); }
    // Drops every tracker (start-up going away, tests).
    static void Clear() { Trackers().clear(); }
    static std::size_t Count() { return Trackers().size(); }

    static void TrackEvent(std::string_view eventName) {
        const auto trackers = Trackers();  // a tracker may subscribe another
        for (const auto& t : trackers) t->TrackEvent(eventName);
    }
    static void TrackEvent(std::string_view eventName, const engine::Json& properties) {
        const auto trackers = Trackers();
        for (const auto& t : trackers) t->TrackEvent(eventName, properties);
    }

private:
    struct TrackerList {
        std::vector<std::shared_ptr<IAnalyticsTracker>> trackers;
    };
    static std::vector<std::shared_ptr<IAnalyticsTracker>>& Trackers() {
        return engine::service<TrackerList>().trackers;
    }
};
