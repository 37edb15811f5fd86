/*
 * Keeps what each analytics client is sent in that client's own list, in call order. The
 * instance() calls reach the one installed set, so all callers share these lists.
 */
#include "platform/services/AnalyticsClients.h"

#include "engine/core/Log.h"
#include "platform/backend/Installed.h"

namespace platform {

AmplitudeClient& AmplitudeClient::instance() { return installed<AnalyticsClients>().amplitude; }

void AmplitudeClient::init(std::string_view apiKey) {
    _key = apiKey;
    // A later call replaces the key, and an empty one turns the initialised flag off again. The
    // log line tells only the outcome, never the key.
    _initialized = !apiKey.empty();
    if (_logging) engine::log::info(_initialized ? "[AmplitudeClient] Initialized" : "[AmplitudeClient] Not initialized: no key");
}

// Recorded whether or not init() has run. Null properties tell this call apart from one that
// passed an empty object.
void AmplitudeClient::logEvent(std::string_view name) { _sent.push_back({std::string(name), nullptr, false}); }

void AmplitudeClient::logEvent(std::string_view name, const engine::Json& properties) {
    _sent.push_back({std::string(name), properties, false});
}

MixpanelClient& MixpanelClient::instance() { return installed<AnalyticsClients>().mixpanel; }

void MixpanelClient::track(std::string_view name, const engine::Json& properties) {
    _sent.push_back({std::string(name), properties, false});
}

GameAnalyticsClient& GameAnalyticsClient::instance() { return installed<AnalyticsClients>().gameAnalytics; }

void GameAnalyticsClient::initialize() { _initialized = true; }

// The only call that passes a merge flag on; the other clients always record false.
void GameAnalyticsClient::newDesignEvent(std::string_view eventId, const engine::Json& fields, bool merge) {
    _sent.push_back({std::string(eventId), fields, merge});
}

}  // namespace platform
