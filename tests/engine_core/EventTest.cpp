/*
 * Pins down what handlers of an Event can rely on: the order they run in, what happens when the
 * list changes during a fire, and how a throwing handler is contained. Subscribing returns a
 * Connection that can end the subscription, and a ConnectionSet ends those it holds when it is
 * destroyed. Most of the cases follow from one rule: a fire runs the list as it stood when that
 * fire began. Handlers record their calls in a local list or counter, which the tests compare.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using engine::Connection;
using engine::Event;

TEST(Event, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Event<int> e;
    std::vector<std::string> calls;
    auto a = [&](int v) { calls.push_back("a" + std::to_string(v)); };
    e.subscribe(a);
    e.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // The same callable again is a second, separate subscription; duplicates are not merged.
    e.subscribe(a);
    e.fire(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Event, ListIsSnapshottedWhenFired) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference. It is assigned below,
    // before any fire can use it.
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
    // The first handler subscribes another "added" on this fire too, but that one waits for a
    // third, so the word appears once. Its disconnect now meets a subscription already gone and
    // does nothing.
    e.fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, RemovedBeforeNestedFireIsSkippedThereButNotInOuterFire) {
    Event<int> e;
    std::vector<std::string> calls;
    Connection victim;
    e.subscribe([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        // Only the outer call nests, otherwise the handler would fire without end. The inner fire
        // starts after the disconnect and sees one handler, giving outer1; then the outer fire
        // goes on with its older list and still reaches victim0.
        if (depth == 0) {
            victim.disconnect();
            e.fire(1);
        }
    });
    victim = e.subscribe([&](int depth) { calls.push_back("victim" + std::to_string(depth)); });
    e.fire(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "victim0"}));
}

TEST(Event, ClearDropsEverySubscriberOutsideAndInsideAFire) {
    for (bool fromHandler : {false, true}) {
        Event<> e;
        std::vector<int> calls;
        Connection kept[3];
        for (int i = 0; i < 3; ++i)
            kept[i] = e.subscribe([&, i] {
                // `i` is captured by value, as the loop variable is gone by the time the handlers
                // run.
                calls.push_back(i);
                if (fromHandler && i == 0) e.clear();
            });
        if (!fromHandler) e.clear();
        e.fire();
        // Cleared inside a fire, the three still run that once (the list is snapshotted).
        EXPECT_EQ(calls, fromHandler ? (std::vector<int>{0, 1, 2}) : std::vector<int>{}) << fromHandler;
        calls.clear();
        e.fire();
        EXPECT_TRUE(calls.empty()) << fromHandler;
        EXPECT_TRUE(e.empty());
        // Clearing the event also shows on the handles kept outside it.
        for (const Connection& c : kept) EXPECT_FALSE(c.connected());
        kept[1].disconnect();  // after the clear: nothing to drop
    }
}

// An owner that is no Behaviour. Handing `this` to the set lets the log name the owner's type.
struct PlainOwner {
    engine::ConnectionSet connections{this};
};

// A type of its own, so the log line can be checked for the derived name and not the base's.
struct ListeningBehaviour : engine::Behaviour {};

// Every way of subscribing follows one rule: the failure is logged naming the subscriber,
// the next handler runs, and the subscription stays for the next fire.
TEST(Event, ThrowingHandlerIsLoggedWithItsSubscriberWhateverSubscribedIt) {
    engine::World world;
    ListeningBehaviour& behaviour = world.createObject("Listener").addComponent<ListeningBehaviour>();
    PlainOwner owner;
    const auto boom = [] { throw std::runtime_error("boom"); };
    struct Case {
        const char* kind;
        std::function<Connection(Event<>&)> subscribe;
        const char* line;
    } cases[] = {
        {"anonymous", [&](Event<>& e) { return e.subscribe(boom); }, "[Event] handler failed: boom"},
        {"named owner", [&](Event<>& e) { return e.subscribe(engine::Subscriber::of(&owner), boom); },
         "[PlainOwner] handler failed: boom"},
        {"owner's connection set",
         [&](Event<>& e) {
             // Subscribed without a name: joining the owner's set afterwards is what puts
             // [PlainOwner] in the log. The returned copy refers to the same subscription, which
             // lets the loop below test and end it.
             Connection c = e.subscribe(boom);
             owner.connections += c;
             return c;
         },
         "[PlainOwner] handler failed: boom"},
        {"behaviour's connections",
         [&](Event<>& e) {
             Connection c = e.subscribe(boom);
             behaviour.connections() += c;
             return c;
         },
         "[ListeningBehaviour] handler failed: boom"},
        {"non-standard exception", [](Event<>& e) { return e.subscribe([] { throw 7; }); },
         "[Event] handler failed: unknown exception"},
    };
    for (const Case& c : cases) {
        Event<> e;
        int after = 0;
        // The thrower goes first, so the counter below moves only if the event carries on past the
        // exception. Two fires must give two calls of the second handler and two logged errors.
        Connection thrower = c.subscribe(e);
        e.subscribe([&] { ++after; });
        engine::log::Capture log;
        e.fire();
        e.fire();
        EXPECT_EQ(after, 2) << c.kind;
        EXPECT_EQ(log.count(engine::log::Level::Error), 2u) << c.kind;
        EXPECT_TRUE(log.contains(engine::log::Level::Error, c.line)) << c.kind;
        EXPECT_TRUE(thrower.connected()) << c.kind;
        thrower.disconnect();
    }
}

TEST(Event, ConnectionSetDropsItsSubscriptions) {
    Event<> e;
    int n = 0;
    {
        // The set lives until the closing brace, so the first fire reaches the handler and the
        // second finds the event empty, leaving `n` at 1.
        engine::ConnectionSet owned;
        owned += e.subscribe([&] { ++n; });
        e.fire();
    }
    e.fire();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.empty());
}
