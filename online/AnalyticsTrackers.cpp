/*
 * Passes each event straight to the client instance of its analytics service. Only the Amplitude
 * tracker has a gate, set once in its constructor; the other two forward every call.
 */
#include "online/AnalyticsTrackers.h"

#include "engine/io/Settings.h"
#include "platform/services/AnalyticsClients.h"

AmplitudeAndroidAnalytics::AmplitudeAndroidAnalytics(State&) {
    auto key = engine::Settings::get("amplitudeKey");
    // A missing key and an empty one end alike: the client is not initialised, _enabled stays
    // false and both TrackEvent overloads drop their events silently.
    if (!key || key->empty()) return;
    platform::AmplitudeClient::instance().init(*key);
    _enabled = true;
}

void AmplitudeAndroidAnalytics::TrackEvent(std::string_view eventName) {
    if (_enabled) platform::AmplitudeClient::instance().logEvent(eventName);
}

void AmplitudeAndroidAnalytics::TrackEvent(std::string_view eventName, const engine::Json& properties) {
    if (_enabled) platform::AmplitudeClient::instance().logEvent(eventName, properties);
}

MixpanelAnalytics::MixpanelAnalytics(State&) {}

void MixpanelAnalytics::TrackEvent(std::string_view eventName) {
    // An event without properties goes out with an empty JSON object, through the same client call
    // as one with them.
    platform::MixpanelClient::instance().track(eventName, engine::Json::object());
}

void MixpanelAnalytics::TrackEvent(std::string_view eventName, const engine::Json& properties) {
    platform::MixpanelClient::instance().track(eventName, properties);
}

// The client is initialised on construction, before this tracker can forward an event.
GAAnalytics::GAAnalytics(State&) { platform::GameAnalyticsClient::instance().initialize(); }

void GAAnalytics::TrackEvent(std::string_view eventName) {
    platform::GameAnalyticsClient::instance().newDesignEvent(eventName, engine::Json::object(), false);
}

void GAAnalytics::TrackEvent(std::string_view eventName, const engine::Json& properties) {
    platform::GameAnalyticsClient::instance().newDesignEvent(eventName, properties, false);
}
