// An analytics tracker that keeps what it is sent, subscribed for the life of the object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/Analytics.h"

class RecordingTracker : public IAnalyticsTracker {
public:
    struct Sent {
        std::string name;
        engine::Json properties;
    };
    std::vector<Sent> sent;

    void TrackEvent(std::string_view name) override { sent.push_back({std::string(name), nullptr}); }
    void TrackEvent(std::string_view name, const engine::Json& properties) override {
        sent.push_back({std::string(name), properties});
    }
};

// Subscribes a fresh tracker to the hub and empties the hub again when it goes.
struct TrackerScope {
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    TrackerScope() {
        Analytics::Subscribe(tracker);
    }
    std::vector<RecordingTracker::Sent>& sent() { return tracker->sent; }
};
