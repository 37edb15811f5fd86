// The world's context: one instance per type, ended with its world, last made first;
// the current world is the one the static accessors read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "tests/engine_core/Recorder.h"

using engine::Services;
using engine::World;
using test::Journal;
using test::Recorder;

namespace {

Journal* gJournal = nullptr;

struct Counter {
    int value = 0;
};
struct First {
    ~First() { gJournal->push_back("first gone"); }
};
// Made from its world; reaches a service made before it, also while it goes.
struct Second {
    explicit Second(World& w) : world(w) { engine::service<First>(); }
    ~Second() {
        gJournal->push_back("second gone, counter " + std::to_string(world.services().get<Counter>().value));
    }
    World& world;
};
struct Interface {
    virtual ~Interface() = default;
    virtual int answer() const = 0;
};
struct Implementation : Interface {
    int answer() const override { return 42; }
};

}  // namespace

TEST(Services, OneInstancePerTypeMadeOnFirstUse) {
    World world;
    Services& services = world.services();
    EXPECT_EQ(services.find<Counter>(), nullptr);
    services.get<Counter>().value = 3;
    EXPECT_EQ(engine::service<Counter>().value, 3);
    EXPECT_EQ(services.find<Counter>(), &services.get<Counter>());
    // Installing makes a new one in place of the old.
    EXPECT_EQ(services.install<Counter>(Counter{7}).value, 7);
    EXPECT_EQ(services.get<Counter>().value, 7);
    services.remove<Counter>();
    EXPECT_EQ(services.find<Counter>(), nullptr);
    // A bound implementation is reached through its interface and not owned.
    Implementation impl;
    services.bind<Interface>(impl);
    EXPECT_EQ(engine::service<Interface>().answer(), 42);
    services.remove<Interface>();
    EXPECT_EQ(services.find<Interface>(), nullptr);
    EXPECT_THROW(services.get<Interface>(), std::logic_error);  // cannot be made, never installed
}

TEST(Services, EndWithTheWorldAfterItsObjectsLastMadeFirst) {
    Journal journal;
    gJournal = &journal;
    {
        World world;
        auto& r = world.createObject("a").addComponent<Recorder>(journal, "a");
        r.onDestroyedDo = [&](Recorder&) {
            journal.push_back("a reads counter " + std::to_string(engine::service<Counter>().value));
        };
        world.services().get<Counter>().value = 5;
        world.services().get<Second>();  // makes First before itself
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"a:disabled", "a:destroyed", "a reads counter 5", "second gone, counter 5",
                                "first gone"}));
    gJournal = nullptr;
}

TEST(Services, TheCurrentWorldIsTheOneLastMadeSteppedOrBuiltInto) {
    World first;
    engine::service<Counter>().value = 1;
    {
        World second;
        EXPECT_EQ(&World::current(), &second);
        EXPECT_EQ(engine::service<Counter>().value, 0);  // starts clean
        engine::service<engine::Random>().seed(3);
        const float draw = engine::service<engine::Random>().value();
        first.step(0.1f);
        EXPECT_EQ(engine::service<Counter>().value, 1);
        engine::service<engine::Random>().seed(4);
        second.createObject("x");
        EXPECT_EQ(&World::current(), &second);
        engine::service<engine::Random>().seed(3);
        EXPECT_EQ(engine::service<engine::Random>().value(), draw);  // each world its own generator
    }
    EXPECT_EQ(&World::current(), &first);  // the one still alive takes over
    EXPECT_EQ(engine::service<Counter>().value, 1);
}

TEST(Services, AWorldEndingOutOfOrderLeavesTheNewestCurrent) {
    auto* older = new World;
    World newer;
    delete older;
    EXPECT_EQ(&World::current(), &newer);
}
