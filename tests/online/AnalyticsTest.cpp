// The analytics hub and trackers, and the session statistics.
#include <gtest/gtest.h>

#include <cctype>

#include "core/state/State.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "core/analytics/Analytics.h"
#include "online/AnalyticsTrackers.h"
#include "core/analytics/SessionStats.h"
#include "platform/services/AnalyticsClients.h"
#include "platform/sim/SimulatedPlatform.h"

namespace {

TEST(Analytics, ForwardsToEveryTrackerInOrderAndNothingWithoutOne) {
    platform::SimulatedPlatform platform;
    Analytics::TrackEvent("Nobody");  // no tracker: nothing happens
    State state;
    // Subscribed like any other tracker, so the hub's events pass it by without reaching the
    // Amplitude client, which the unchanged count below confirms.
    Analytics::Subscribe(std::make_shared<AmplitudeAndroidAnalytics>(state));  // no key: stays off
    Analytics::Subscribe(std::make_shared<MixpanelAnalytics>(state));
    auto& mixpanel = platform::MixpanelClient::instance();
    auto& amplitude = platform::AmplitudeClient::instance();
    // The clients are reached through instance() and may already hold events, so the checks count
    // from these sizes and not from zero.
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

    // The key is in place before the tracker is built, and the client already reports it right
    // after construction. The event then goes straight to `keyed`, not through the hub, so exactly
    // one is added.
    engine::Settings::set("amplitudeKey", "k-123");
    AmplitudeAndroidAnalytics keyed(state);
    EXPECT_TRUE(amplitude.initializedWithKey("k-123"));
    keyed.TrackEvent("OpenedApp");
    EXPECT_EQ(amplitude.sent().size(), amplitudeBefore + 1);
}

TEST(SessionStats, CountsSessionsAndKeepsTheUserId) {
    // Comes before the first session start, as the expected index of 1 relies on starting without
    // a stored count.
    engine::TempPersistentData folder;
    SessionStats& stats = SessionStats::I();
    stats.SetSessionStartValues();
    // "yyyyMMdd_HHmm_" and four random characters.
    const std::string& id = stats.sessionId;
    // 8 date digits, '_', 4 time digits, '_' and 4 characters make 18, which puts the separators
    // at 8 and 13.
    ASSERT_EQ(id.size(), 18u) << id;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13)
            EXPECT_EQ(id[i], '_') << id;
        else if (i < 13)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(id[i]))) << id;
        else
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(id[i])) || std::isdigit(static_cast<unsigned char>(id[i])))
                << id;
    }
    EXPECT_EQ(stats.sessionIndex, 1);
    EXPECT_EQ(stats.userId.size(), 20u);
    // A copy, unlike `id`, which refers to the member; a reference would compare the user id with
    // itself after the second start.
    std::string user = stats.userId;
    // Re-reading the preferences between the two starts tests the count against stored values: 1
    // becomes 2, and Prefs itself returns 2 at the end.
    engine::Prefs::reload();
    stats.SetSessionStartValues();
    EXPECT_EQ(stats.sessionIndex, 2);
    EXPECT_EQ(stats.userId, user);
    EXPECT_EQ(engine::Prefs::getInt("SessionIndex"), 2);
}

}  // namespace
