/*
 * Starts a session's statistics from the local clock, random strings and the preference store,
 * which carries the session count and user id from one run to the next.
 */
#include "core/analytics/SessionStats.h"

#include <ctime>

#include "core/base/RandomUtils.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"

SessionStats& SessionStats::I() { return engine::service<SessionStats>(); }

void SessionStats::SetSessionStartValues() {
    sessionStart = std::chrono::system_clock::now();
    std::time_t now = std::chrono::system_clock::to_time_t(sessionStart);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M_", &local);
    sessionId = std::string(stamp) + RandomUtils::RandomString(4);

    // With nothing stored the index becomes 1, then 2 on the next call; every call counts as a
    // session.
    sessionIndex = engine::Prefs::getInt(SessionIndexPref, 0) + 1;
    engine::Prefs::setInt(SessionIndexPref, sessionIndex);

    userId = engine::Prefs::getString(UserIdPref, "");
    if (userId.empty()) {
        userId = RandomUtils::RandomString(20);
        engine::Prefs::setString(UserIdPref, userId);
    }
}
