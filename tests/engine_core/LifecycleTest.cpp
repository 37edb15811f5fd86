// Lifecycle callback order, as journals of "name:callback" for scripted scenarios.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/engine_core/Recorder.h"

using engine::SceneObject;
using engine::World;
using test::Journal;
using test::Recorder;

namespace {

// One row of the table: a script run on a fresh world, and the whole journal it must leave,
// including what the world's destruction adds after the script returns.
struct OrderCase {
    const char* rule;
    std::function<void(World&, Journal&)> script;
    Journal expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OrderCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.rule; }

class CallbackOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(CallbackOrder, JournalMatches) {
    const OrderCase& c = GetParam();
    Journal journal;
    {
        // The inner scope destroys the world before the comparison. That is why the expected lists
        // end with disabled and destroyed entries that no script asks for, and why the journal is
        // declared outside.
        World world;
        c.script(world, journal);
    }
    EXPECT_EQ(journal, c.expected) << c.rule;
}

// Entries beginning with "--" are written by the scripts themselves. They show whether a callback
// ran inside a call or had to wait for a later one.
const OrderCase kOrderCases[] = {
    {"a behaviour added to an active object is created and enabled at once, started before its first frame",
     [](World& w, Journal& j) {
         w.createObject("o").addComponent<Recorder>(j, "a");
         j.push_back("--added");
         // The first step adds started, frame and after; the second adds frame and after again,
         // since a behaviour starts once.
         w.step(0.1f);
         w.step(0.1f);
     },
     {"a:created", "a:enabled", "--added", "a:started", "a:frame", "a:after", "a:frame", "a:after", "a:disabled",
      "a:destroyed"}},

    {"an inactive object's behaviour waits; activating runs created and enabled inside SetActive",
     [](World& w, Journal& j) {
         SceneObject& o = w.createObject("o");
         // Turned off before the component is added, so addComponent has no callback to run and
         // the step below leaves the journal empty.
         o.setActive(false);
         o.addComponent<Recorder>(j, "a");
         w.step(0.1f);
         j.push_back("--activate");
         o.setActive(true);
         j.push_back("--activated");
         w.step(0.1f);
     },
     {"--activate", "a:created", "a:enabled", "--activated", "a:started", "a:frame", "a:after", "a:disabled",
      "a:destroyed"}},

    {"a disabled behaviour is created but neither enabled nor started until enabled",
     [](World& w, Journal& j) {
         SceneObject& o = w.createObject("o");
         // Adding to an inactive object leaves room to disable the behaviour before any callback
         // has run. Activating the object then gives created alone, and the step neither enables
         // nor starts it.
         o.setActive(false);
         Recorder& a = o.addComponent<Recorder>(j, "a");
         a.setEnabled(false);
         o.setActive(true);
         w.step(0.1f);
         j.push_back("--enable");
         a.setEnabled(true);
         w.step(0.1f);
     },
     {"a:created", "--enable", "a:enabled", "a:started", "a:frame", "a:after", "a:disabled", "a:destroyed"}},

    {"deactivating a parent disables its children inside the call, parent first",
     [](World& w, Journal& j) {
         SceneObject& p = w.createObject("p");
         p.addComponent<Recorder>(j, "p");
         // Parent and child form one tree, and the end of the world shows it: both are disabled
         // before either is destroyed. Separate root objects go one after the other instead, as in
         // the cases that end with "a:destroyed" followed by "b:disabled".
         p.createChild("c").addComponent<Recorder>(j, "c");
         j.push_back("--off");
         p.setActive(false);
         j.push_back("--on");
         p.setActive(true);
         j.push_back("--end");
     },
     {"p:created", "p:enabled", "c:created", "c:enabled", "--off", "p:disabled", "c:disabled", "--on", "p:enabled",
      "c:enabled", "--end", "p:disabled", "c:disabled", "p:destroyed", "c:destroyed"}},

    {"a child that is inactive itself stays silent when its parent turns on",
     [](World& w, Journal& j) {
         SceneObject& p = w.createObject("p");
         p.setActive(false);
         SceneObject& c = p.createChild("c");
         c.addComponent<Recorder>(j, "c");
         // The child keeps its own inactive flag, so switching on the parent does not even create
         // its behaviour; that waits for the child's own setActive(true).
         c.setActive(false);
         p.setActive(true);
         j.push_back("--child on");
         c.setActive(true);
     },
     {"--child on", "c:created", "c:enabled", "c:disabled", "c:destroyed"}},

    {"an object made during a frame callback is created at once; its first after-frame follows its start",
     [](World& w, Journal& j) {
         Recorder& a = w.createObject("a").addComponent<Recorder>(j, "a");
         bool made = false;
         a.onFrameDo = [&](Recorder& self) {
             // Without the guard the second step would create another "b".
             if (made) return;
             made = true;
             self.world().createObject("b").addComponent<Recorder>(j, "b");
         };
         // The new object arrives after this step's starts are done, so it gets neither frame nor
         // after here. The next step starts it before any frame callback, and from then on it runs
         // alongside "a".
         w.step(0.1f);
         w.step(0.1f);
         // The hook captures made, a local of this script, while the recorder lives on until the
         // world is destroyed, so it is dropped before the script returns.
         a.onFrameDo = nullptr;
     },
     {"a:created", "a:enabled", "a:started", "a:frame", "b:created", "b:enabled", "a:after", "b:started", "a:frame", "b:frame", "a:after", "b:after", "a:disabled", "a:destroyed", "b:disabled",
      "b:destroyed"}},

    {"an object destroyed during a frame callback finishes the frame and goes at its end",
     [](World& w, Journal& j) {
         Recorder& a = w.createObject("a").addComponent<Recorder>(j, "a");
         w.createObject("b").addComponent<Recorder>(j, "b");
         // The call marks the object and returns. The other object's frame callback and both after
         // callbacks still run, then "a" is disabled and destroyed within the same step, before
         // "--next".
         a.onFrameDo = [](Recorder& self) { self.object().destroy(); };
         w.step(0.1f);
         j.push_back("--next");
         w.step(0.1f);
     },
     {"a:created", "a:enabled", "b:created", "b:enabled", "a:started", "b:started", "a:frame", "b:frame",
      "a:after", "b:after", "a:disabled", "a:destroyed", "--next", "b:frame", "b:after", "b:disabled",
      "b:destroyed"}},

    {"SetActive(false) on its own object inside onEnabled: disabled runs inside that call, no start",
     [](World& w, Journal& j) {
         SceneObject& o = w.createObject("o");
         o.setActive(false);
         Recorder& a = o.addComponent<Recorder>(j, "a");
         a.onEnabledDo = [](Recorder& self) {
             // Clears itself so that the second activation goes through; otherwise the object
             // would switch itself off again and never start.
             self.onEnabledDo = nullptr;
             self.object().setActive(false);
         };
         // The recorder writes "a:enabled" before it runs the hook, so the disabled entry caused
         // by the hook comes right after it. The object is inactive again when this returns, and
         // the step below has nothing to start.
         o.setActive(true);
         w.step(0.1f);
         j.push_back("--again");
         o.setActive(true);
         w.step(0.1f);
     },
     {"a:created", "a:enabled", "a:disabled", "--again", "a:enabled", "a:started", "a:frame", "a:after",
      "a:disabled", "a:destroyed"}},

    {"a sibling deactivated from an earlier behaviour's frame callback misses that frame",
     [](World& w, Journal& j) {
         Recorder& a = w.createObject("a").addComponent<Recorder>(j, "a");
         Recorder& b = w.createObject("b").addComponent<Recorder>(j, "b");
         // Gets both behaviours started first, so that the second frame differs in nothing but the
         // deactivation.
         w.step(0.1f);
         j.push_back("--frame 2");
         // Behaviours run in creation order, so "a" acts before the turn of "b" comes. "b" is
         // disabled on the spot and gets neither frame nor after. Being disabled already, it has
         // just a destroyed entry when the world ends.
         a.onFrameDo = [&](Recorder&) { b.object().setActive(false); };
         w.step(0.1f);
         a.onFrameDo = nullptr;
     },
     {"a:created", "a:enabled", "b:created", "b:enabled", "a:started", "b:started", "a:frame", "b:frame",
      "a:after", "b:after", "--frame 2", "a:frame", "b:disabled", "a:after", "a:disabled", "a:destroyed",
      "b:destroyed"}},

    {"destroying a component alone runs its disabled and destroyed callbacks and leaves the object",
     [](World& w, Journal& j) {
         SceneObject& o = w.createObject("o");
         Recorder& a = o.addComponent<Recorder>(j, "a");
         o.addComponent<Recorder>(j, "b");
         // Like an object, a component is removed at the end of the step, so "a" still starts and
         // runs a full frame beside "b".
         a.destroy();
         w.step(0.1f);
         // The count of 2 is "b" plus a component that the script did not add itself.
         j.push_back(std::to_string(o.componentCount()) + " components");
     },
     {"a:created", "a:enabled", "b:created", "b:enabled", "a:started", "b:started", "a:frame", "b:frame",
      "a:after", "b:after", "a:disabled", "a:destroyed", "2 components", "b:disabled", "b:destroyed"}},

    {"an object destroyed from another's destroyed callback goes in the same frame",
     [](World& w, Journal& j) {
         Recorder& a = w.createObject("a").addComponent<Recorder>(j, "a");
         Recorder& b = w.createObject("b").addComponent<Recorder>(j, "b");
         // The request comes while the step is already destroying objects. It is still honoured in
         // that step: the object count is 0 right after it, and the world's destruction has
         // nothing left to report.
         a.onDestroyedDo = [&b](Recorder&) { b.object().destroy(); };
         j.clear();
         a.object().destroy();
         w.step(0.1f);
         j.push_back("--objects " + std::to_string(w.objectCount()));
     },
     {"a:started", "b:started", "a:frame", "b:frame", "a:after", "b:after", "a:disabled", "a:destroyed",
      "b:disabled", "b:destroyed", "--objects 0"}},

    {"a template instantiated from a created callback finishes its callbacks inside that callback",
     [](World& w, Journal& j) {
         w.templates().add("Inner", [&j](SceneObject& root) { root.addComponent<Recorder>(j, "inner"); });
         w.templates().add("Outer", [&j](SceneObject& root) {
             Recorder& outer = root.addComponent<Recorder>(j, "outer");
             outer.onCreatedDo = [](Recorder& self) {
                 // Runs inside the outer created callback, so the inner instance is created and
                 // enabled before the outer one gets its own enabled callback. Passing the
                 // transform makes it a child, which is why both are disabled before either is
                 // destroyed at the end.
                 self.world().instantiate("Inner", &self.transform());
                 self.onCreatedDo = nullptr;
             };
         });
         w.instantiate("Outer");
         j.push_back("--returned");
     },
     {"outer:created", "inner:created", "inner:enabled", "outer:enabled", "--returned", "outer:disabled",
      "inner:disabled", "outer:destroyed", "inner:destroyed"}},

    {"a throwing enabled callback is logged and the cascade goes on to the next component and child",
     [](World& w, Journal& j) {
         engine::log::Capture log;
         SceneObject& p = w.createObject("p");
         p.setActive(false);
         // The entry is written before the hook throws, so "a:enabled" is still in the journal.
         // The behaviour counts as enabled despite the failure, since it gets its disabled
         // callback later.
         p.addComponent<Recorder>(j, "a").onEnabledDo = [](Recorder&) { throw std::runtime_error("no state"); };
         p.addComponent<Recorder>(j, "b");
         p.createChild("c").addComponent<Recorder>(j, "c");
         p.setActive(true);
         // Turns the log check into a journal entry, so the one comparison in the test body covers
         // it too.
         if (log.contains(engine::log::Level::Error, "[Recorder] enabled failed: no state")) j.push_back("--logged");
         p.setActive(false);
     },
     {"a:created", "a:enabled", "b:created", "b:enabled", "c:created", "c:enabled", "--logged", "a:disabled",
      "b:disabled", "c:disabled", "a:destroyed", "b:destroyed", "c:destroyed"}},

    {"moving an object under an inactive parent disables it inside SetParent, and back enables it",
     [](World& w, Journal& j) {
         SceneObject& off = w.createObject("off");
         off.setActive(false);
         SceneObject& o = w.createObject("o");
         o.addComponent<Recorder>(j, "a");
         j.push_back("--under inactive");
         // Whether an object is active depends on its parents as well as its own flag, so the move
         // alone disables the behaviour. Moving back enables it without a second created callback.
         o.transform().setParent(&off.transform());
         j.push_back("--back to root");
         o.transform().setParent(nullptr);
         j.push_back("--end");
     },
     {"a:created", "a:enabled", "--under inactive", "a:disabled", "--back to root", "a:enabled", "--end",
      "a:disabled", "a:destroyed"}},

    {"an object that never became active gets no destroyed callback",
     [](World& w, Journal& j) {
         SceneObject& o = w.createObject("o");
         o.setActive(false);
         o.addComponent<Recorder>(j, "a");
         // No created callback ever ran, so there is no destroyed callback to pair with it. The
         // step removes the object silently.
         o.destroy();
         w.step(0.1f);
         j.push_back("--gone");
     },
     {"--gone"}},
};

// Makes a separate test of each row, numbered by its position, so a row inserted in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Rules, CallbackOrder, testing::ValuesIn(kOrderCases));

// Covers handles to an object, to a component on it and to a child's transform. Destroying the
// object clears all three, but not before the step ends.
TEST(Handles, RefReadsNullOnlyAfterTheEndOfTheFrameThatDestroyedIt) {
    Journal j;
    World world;
    SceneObject& o = world.createObject("o");
    engine::Ref<SceneObject> object = &o;
    engine::Ref<Recorder> component = &o.addComponent<Recorder>(j, "a");
    engine::Ref<engine::Transform> child = &o.createChild("child").transform();
    bool seenInFrame = false;
    component->onFrameDo = [&](Recorder& self) {
        self.object().destroy();
        // Read after destroy() has been called: the handles must still be good for the rest of the
        // frame.
        seenInFrame = object != nullptr && child != nullptr;
    };
    world.step(0.1f);
    EXPECT_TRUE(seenInFrame);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(child, nullptr);
    EXPECT_FALSE(component);
    // Using an emptied handle throws instead of touching freed memory.
    EXPECT_THROW((void)component->started(), engine::MissingReference);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Handles, ExceptionFromACallbackIsLoggedWithTheClassAndTheFrameGoesOn) {
    struct Faulty : engine::Behaviour {
        void onFrame() override { throw std::runtime_error("bad cell"); }
    };
    engine::log::Capture log;
    Journal j;
    World world;
    // Added before the recorder, so that a last entry of "r:after" proves the frame went on past
    // the throw, through the after-frame phase.
    world.createObject("f").addComponent<Faulty>();
    world.createObject("r").addComponent<Recorder>(j, "r");
    world.step(0.1f);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Faulty] frame failed: bad cell"));
    EXPECT_EQ(j.back(), "r:after");
}

TEST(Handles, ConnectionsOfADestroyedBehaviourDrop) {
    World world;
    engine::Event<> changed;
    int calls = 0;
    Journal j;
    Recorder& r = world.createObject("o").addComponent<Recorder>(j, "r");
    // Hands the subscription to the behaviour, so nobody has to unsubscribe by hand. The second
    // fire comes after the step that destroyed the object, leaving the call count at 1 and the
    // event with no subscribers.
    r.connections() += changed.subscribe([&] { ++calls; });
    changed.fire();
    r.object().destroy();
    world.step(0.1f);
    changed.fire();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(changed.empty());
}

// Callbacks are held back until the builder has finished: "--built" comes before "root:created"
// although the components were added earlier. They then run parent first, and all of them before
// instantiate returns.
TEST(Templates, InstantiationRunsCallbacksOfActiveComponentsBeforeReturning) {
    Journal j;
    World world;
    world.templates().add("Tile", [&j](SceneObject& root) {
        root.addComponent<Recorder>(j, "root");
        SceneObject& label = root.createChild("Label");
        label.addComponent<Recorder>(j, "label");
        SceneObject& hidden = root.createChild("Hidden");
        hidden.addComponent<Recorder>(j, "hidden");
        // Switched off after its component was added, yet in time: no callback has run at this
        // point, so "hidden" never appears in the journal.
        hidden.setActive(false);
        j.push_back("--built");
    });
    SceneObject* tile = world.instantiate("Tile");
    ASSERT_NE(tile, nullptr);
    j.push_back("--returned");
    EXPECT_EQ(j, (Journal{"--built", "root:created", "root:enabled", "label:created", "label:enabled", "--returned"}));
    EXPECT_EQ(tile->name(), "Tile");

    j.clear();
    SceneObject& off = world.createObject("Off");
    off.setActive(false);
    world.instantiate("Tile", &off.transform());
    EXPECT_EQ(j, (Journal{"--built"})) << "an instance under an inactive parent stays silent";

    engine::log::Capture log;
    // An unknown name is not an exception: the caller gets null and an error in the log, so the
    // result has to be checked.
    EXPECT_EQ(world.instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.contains("[World] no stored template named \"Missing\""));
}

TEST(Templates, PlacedInstanceTakesTheWorldPoseBeforeItsCallbacks) {
    World world;
    engine::Vector3 seen{};
    struct Probe : engine::Behaviour {
        engine::Vector3* out;
        explicit Probe(engine::Vector3* o) : out(o) {}
        // Takes the position at the earliest enabled callback, so a pose applied after the
        // callbacks would be missed.
        void onEnabled() override { *out = transform().position(); }
    };
    engine::Template tpl("Probe", [&](SceneObject& root) { root.addComponent<Probe>(&seen); });
    SceneObject& parent = world.createObject("parent");
    parent.transform().setPosition({1, 0, 0});
    // The position is in world space even with a parent. The parent sits at (1, 0, 0); taken as a
    // local position, (0, 2, 0) would have put the instance at (1, 2, 0).
    world.instantiate(tpl, {0, 2, 0}, engine::Quaternion{1, 0, 0, 0}, &parent.transform());
    EXPECT_EQ(seen, engine::Vector3(0, 2, 0));
}

}  // namespace
