// The three analytics trackers, each over its service's client. A service whose key is
// not configured ("amplitudeKey" in the deployment settings) is not initialised and the
// tracker forwards nothing to it; keys are never logged.
#pragma once

#include "core/analytics/IAnalyticsTracker.h"

class State;

class AmplitudeAndroidAnalytics : public IAnalyticsTracker {
public:
    explicit AmplitudeAndroidAnalytics(State& state);
    void TrackEvent(std::string_view eventName) override;
    void TrackEvent(std::string_view eventName, const engine::Json& properties) override;

private:
    bool _enabled = false;
};

class MixpanelAnalytics : public IAnalyticsTracker {
public:
    explicit MixpanelAnalytics(State& state);
    void TrackEvent(std::string_view eventName) override;
    void TrackEvent(std::string_view eventName, const engine::Json& properties) override;
};

class GAAnalytics : public IAnalyticsTracker {
public:
    explicit GAAnalytics(State& state);
    void TrackEvent(std::string_view eventName) override;
    void TrackEvent(std::string_view eventName, const engine::Json& properties) override;
};
