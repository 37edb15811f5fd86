#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Connection;
using engine::Event;

TEST(Event, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Event<int> e;
    std::vector<std::string> calls;
    auto a = [&](int v) { calls.push_back("a" + std::to_string(v)); };
    e.subscribe(a);
    e.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.subscribe(a);
    e.fire(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Event, ListIsSnapshottedWhenFired) {
    Event<> e;
    std::vector<std::string> calls;
    Connection second;
    e.subscribe([&] {
        calls.push_back("first");
        second.disconnect();                                   // still runs this time
        e.subscribe([&] { calls.push_back("added"); });        // runs from the next fire
    });
    second = e.subscribe([&] { calls.push_back("second"); });
    e.fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, RemovedBeforeNestedFireIsSkippedThereButNotInOuterFire) {
    Event<int> e;
    std::vector<std::string> calls;
    Connection victim;
    e.subscribe([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            victim.disconnect();
            e.fire(1);
        }
    });
    victim = e.subscribe([&](int depth) { calls.push_back("victim" + std::to_string(depth)); });
    e.fire(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "victim0"}));
}

TEST(Event, ThrowingHandlerIsLoggedAndTheNextStillRuns) {
    engine::log::Capture log;
    Event<> e;
    bool after = false;
    e.subscribe([] { throw std::runtime_error("boom"); });
    e.subscribe([&] { after = true; });
    e.fire();
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "boom"));
}

TEST(Event, ConnectionSetDropsItsSubscriptions) {
    Event<> e;
    int n = 0;
    {
        engine::ConnectionSet owned;
        owned += e.subscribe([&] { ++n; });
        e.fire();
    }
    e.fire();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.empty());
}
