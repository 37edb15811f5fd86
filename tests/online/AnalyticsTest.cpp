// The analytics hub and trackers, and the session statistics.
#include <gtest/gtest.h>

#include <regex>

#include "core/state/State.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "online/Analytics.h"
#include "online/AnalyticsTrackers.h"
#include "online/SessionStats.h"
#include "platform/services/AnalyticsClients.h"

namespace {

TEST(Analytics, ForwardsToEveryTrackerInOrderAndNothingWithoutOne) {
    Analytics::Clear();
    Analytics::TrackEvent("Nobody");  // no tracker: nothing happens
    State state;
    engine::Settings::reset();
    Analytics::Subscribe(std::make_shared<AmplitudeAndroidAnalytics>(state));  // no key: stays off
    Analytics::Subscribe(std::make_shared<MixpanelAnalytics>(state));
    auto& mixpanel = platform::MixpanelClient::instance();
    auto& amplitude = platform::AmplitudeClient::instance();
    std::size_t before = mixpanel.sent().size();
    std::size_t amplitudeBefore = amplitude.sent().size();
    engine::Json props = engine::Json::object();
    props["value"] = true;
    Analytics::TrackEvent("SetGrid", props);
    Analytics::TrackEvent("OpenedApp");
    ASSERT_EQ(mixpanel.sent().size(), before + 2);
    EXPECT_EQ(mixpanel.sent()[before].name, "SetGrid");
    EXPECT_EQ(mixpanel.sent()[before].properties, props);
    EXPECT_EQ(amplitude.sent().size(), amplitudeBefore);
    Analytics::Clear();

    engine::Settings::set("amplitudeKey", "k-123");
    AmplitudeAndroidAnalytics keyed(state);
    EXPECT_TRUE(amplitude.initializedWithKey("k-123"));
    keyed.TrackEvent("OpenedApp");
    EXPECT_EQ(amplitude.sent().size(), amplitudeBefore + 1);
    engine::Settings::reset();
}

TEST(SessionStats, CountsSessionsAndKeepsTheUserId) {
    engine::TempPersistentData folder;
    SessionStats& stats = SessionStats::I();
    stats.SetSessionStartValues();
    EXPECT_TRUE(std::regex_match(stats.sessionId, std::regex(R"(\d{8}_\d{4}_[A-Z0-9]{4})"))) << stats.sessionId;
    EXPECT_EQ(stats.sessionIndex, 1);
    EXPECT_EQ(stats.userId.size(), 20u);
    std::string user = stats.userId;
    engine::Prefs::reload();
    stats.SetSessionStartValues();
    EXPECT_EQ(stats.sessionIndex, 2);
    EXPECT_EQ(stats.userId, user);
    EXPECT_EQ(engine::Prefs::getInt("SessionIndex"), 2);
}

}  // namespace
