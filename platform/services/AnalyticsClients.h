// Stand-ins for the three analytics SDKs: initialise (with a key where the SDK takes
// one), send named events with properties. Each records what it is sent for tests to
// read; keys are kept only in memory and never logged. A run owns one set of the three
// (`AnalyticsClients`) and installs it; each client's `instance()` is the installed one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace platform {

struct SentAnalyticsEvent {
    std::string name;
    engine::Json properties;  // an object, or null when sent without properties
    bool merge = false;       // design events only
};

class AmplitudeClient {
public:
    static AmplitudeClient& instance();
    void setLogging(bool enabled) { _logging = enabled; }
    bool logging() const { return _logging; }
    void init(std::string_view apiKey);
    bool initialized() const { return _initialized; }
    // Compares without exposing the key.
    bool initializedWithKey(std::string_view apiKey) const { return _initialized && apiKey == _key; }
    void logEvent(std::string_view name);
    void logEvent(std::string_view name, const engine::Json& properties);
    const std::vector<SentAnalyticsEvent>& sent() const { return _sent; }

private:
    bool _logging = true;
    bool _initialized = false;
    std::string _key;
    std::vector<SentAnalyticsEvent> _sent;
};

class MixpanelClient {
public:
    static MixpanelClient& instance();
    void track(std::string_view name, const engine::Json& properties);
    const std::vector<SentAnalyticsEvent>& sent() const { return _sent; }

private:
    std::vector<SentAnalyticsEvent> _sent;
};

class GameAnalyticsClient {
public:
    static GameAnalyticsClient& instance();
    void initialize();
    bool initialized() const { return _initialized; }
    void newDesignEvent(std::string_view eventId, const engine::Json& fields, bool merge);
    const std::vector<SentAnalyticsEvent>& sent() const { return _sent; }

private:
    bool _initialized = false;
    std::vector<SentAnalyticsEvent> _sent;
};

// The analytics clients of one run.
struct AnalyticsClients {
    AmplitudeClient amplitude;
    MixpanelClient mixpanel;
    GameAnalyticsClient gameAnalytics;
};

}  // namespace platform
