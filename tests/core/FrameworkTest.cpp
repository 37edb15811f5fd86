/*
 * Runs the framework components inside real engine worlds: state behaviours set up by
 * initializers, a state machine driven by its states' own requests, and two singletons bound to
 * the lifetime of a world. Small fixture components count or record the calls that reach them, so
 * the tests compare counts and traces. The trace is one global vector, which the Machine fixture
 * clears at the end of its constructor and some tests clear again halfway. Destroyed objects are
 * checked after a world step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/MonoStateMachine.h"
#include "core/framework/PrefabStateBehaviourInitializer.h"
#include "core/framework/SceneFinder.h"
#include "core/framework/StateBehaviourInitializer.h"
#include "core/framework/StaticBehaviour.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

// Takes the State from inside ForceSetup, so a test sees both how often setup ran and which State
// was already reachable at that moment.
struct Counting : StateBehaviour {
    int forceSetups = 0;
    State* seen = nullptr;
    void ForceSetup() override {
        ++forceSetups;
        seen = state();
    }
};

TEST(StateBehaviour, IsSetUpOnceByInitializersAndAgainByEachExplicitSetup) {
    State first, second;
    engine::World world;
    world.services().bind<State>(first);
    auto& explicitOne = world.createObject("Explicit").addComponent<Counting>();
    auto& waiting = world.createObject("Waiting").addComponent<Counting>();
    engine::SceneObject& hidden = world.createObject("Hidden");
    auto& inactive = hidden.addComponent<Counting>();
    hidden.setActive(false);
    auto& initializer = world.createObject("Initializer").addComponent<StateBehaviourInitializer>();

    // This setup runs while first is bound. The two other behaviours are not set up until second
    // has replaced it, so they are expected to see second.
    explicitOne.Setup();
    world.services().bind<State>(second);  // a behaviour keeps the State it saw first
    initializer.SetupStateBehaviours(nullptr);
    // The repeated pass must skip whatever is set up already; otherwise the counts in the table
    // would be 2.
    initializer.SetupStateBehaviours(nullptr);

    struct Case {
        const char* what;
        Counting& behaviour;
        int forceSetups;
        State* seen;
    } cases[] = {
        {"set up explicitly before is skipped", explicitOne, 1, &first},
        {"waiting one is set up once", waiting, 1, &second},
        {"inactive one is reached too", inactive, 1, &second},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.behaviour.IsSetup()) << c.what;
        EXPECT_EQ(c.behaviour.forceSetups, c.forceSetups) << c.what;
        EXPECT_EQ(c.behaviour.seen, c.seen) << c.what;
    }
    // A direct Setup does not skip a behaviour that is already set up, so the count goes from 1 to
    // 2.
    explicitOne.Setup();
    EXPECT_EQ(explicitOne.forceSetups, 2);
}

TEST(StateBehaviour, TemplateInitializerSetsUpItsOwnTreeWhenInstantiated) {
    State state;
    engine::World world;
    world.services().bind<State>(state);
    auto& outside = world.createObject("Outside").addComponent<Counting>();
    const engine::Template& tpl = world.templates().add("Panel", [](engine::SceneObject& root) {
        root.addComponent<PrefabStateBehaviourInitializer>();
        root.addComponent<Counting>();
        engine::SceneObject& child = root.createChild("Child");
        child.addComponent<Counting>();
        child.setActive(false);
    });
    engine::SceneObject& panel = world.instantiate(tpl);
    // The true argument brings in the inactive child as well. Without it the size check would find
    // one component instead of two.
    std::vector<Counting*> inside = panel.getComponentsInChildren<Counting>(true);
    ASSERT_EQ(inside.size(), 2u);
    for (Counting* c : inside) EXPECT_EQ(c->forceSetups, 1);
    // This behaviour shares the world but not the panel's tree, so a count of 0 shows that the
    // template's initializer stays within its own root.
    EXPECT_EQ(outside.forceSetups, 0);
}

// States that record their enable and disable calls and can leave on command.
std::vector<std::string> g_trace;

// The separate flag is needed because null is a meaningful target: GoToState(nullptr) finishes the
// machine, so a null leaveOnEnable cannot stand for "stay".
struct TraceState : MonoState {
    std::string label;
    MonoState* leaveOnEnable = nullptr;
    bool leaveOnEnableAsked = false;
    void Leave(MonoState* next) { GoToState(next); }

protected:
    void onEnabled() override {
        // Recorded before any request to leave, so the trace shows the enable first even if the
        // request were to switch states at once.
        g_trace.push_back("+" + label);
        if (leaveOnEnableAsked) GoToState(leaveOnEnable);
    }
    void onDisabled() override { g_trace.push_back("-" + label); }
};

struct Machine {
    engine::World world;
    MonoStateMachine* machine;
    TraceState* a;
    TraceState* b;
    Machine() {
        machine = &world.createObject("Machine").addComponent<MonoStateMachine>();
        a = &makeState("a");
        b = &makeState("b");
        machine->_states = {a, b};
        machine->_entryState = a;
        // Has to come last: makeState adds each component to an active object and then deactivates
        // it, and the entries this may cause must not reach a test's expected trace.
        g_trace.clear();
    }
    TraceState& makeState(const std::string& label) {
        engine::SceneObject& o = world.createObject(label);
        auto& s = o.addComponent<TraceState>();
        s.label = label;
        o.setActive(false);
        return s;
    }
};

TEST(MonoStateMachine, MovesBetweenStatesWithOneActiveAndOneSubscription) {
    Machine m;
    m.machine->Init();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"+a"}));
    EXPECT_EQ(m.a->ToState.size(), 1u);

    // The old state is disabled before the new one is enabled, so the two are not active together.
    // The machine also drops its subscriptions on a and takes new ones on b.
    m.a->Leave(m.b);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"+a", "-a", "+b"}));
    EXPECT_EQ(m.a->ToState.size(), 0u);
    EXPECT_EQ(m.a->Exit.size(), 0u);
    EXPECT_EQ(m.b->ToState.size(), 1u);
    EXPECT_EQ(m.machine->currentState(), m.b);

    g_trace.clear();
    // Going to the same state is a full exit and entry, not a no-op. The subscription count must
    // still be 1 afterwards, or one later request would be handled twice.
    m.b->Leave(m.b);  // re-entering the current state
    EXPECT_EQ(g_trace, (std::vector<std::string>{"-b", "+b"}));
    EXPECT_EQ(m.b->ToState.size(), 1u);
    EXPECT_EQ(m.b->Exit.size(), 1u);

    m.a->Leave(m.b);  // a left state's requests go nowhere
    EXPECT_EQ(m.machine->currentState(), m.b);
}

TEST(MonoStateMachine, LeavingFromTheEnableCallbackIsNotHeard) {
    Machine m;
    m.a->leaveOnEnable = m.b;
    m.a->leaveOnEnableAsked = true;
    // Init enables a before it listens to it, so the request raised in onEnabled finds no
    // subscriber and b is not entered.
    m.machine->Init();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"+a"}));
    EXPECT_EQ(m.machine->currentState(), m.a);
}

TEST(MonoStateMachine, GoingToNullFinishesOnceWithTheElapsedUnscaledTime) {
    Machine m;
    std::vector<float> finished;
    m.machine->OnFinish.subscribe([&](MonoStateMachine::ReturnData d) { finished.push_back(d.completionTime); });
    // This step comes before Init and must not count towards the completion time; if it did, the
    // result would be 1.25.
    m.world.step(0.25f);
    m.machine->Init();
    m.world.clock().setTimeScale(0.0f);  // unscaled time goes on
    // Four steps of 0.25 s give the expected 1.0. Scaled time would give 0, since the time scale
    // is zero.
    for (int i = 0; i < 4; ++i) m.world.step(0.25f);
    m.a->Leave(nullptr);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FLOAT_EQ(finished[0], 1.0f);
    EXPECT_FALSE(m.a->object().activeSelf());
    EXPECT_FALSE(m.b->object().activeSelf());
    EXPECT_EQ(m.a->ToState.size(), 0u);
    EXPECT_EQ(m.a->Exit.size(), 0u);
    // Finishing deactivates and unsubscribes the last state but does not clear it as the current
    // one.
    EXPECT_EQ(m.machine->currentState(), m.a);
}

TEST(MonoStateMachine, WithoutEntryStateInitTouchesNothing) {
    Machine m;
    // With b active, an Init that switched states off before checking the entry state would leave
    // a "-b" in the trace. The trace is cleared next because this activation records a "+b".
    m.b->object().setActive(true);
    g_trace.clear();
    m.machine->_entryState = nullptr;
    m.machine->Init();
    EXPECT_TRUE(g_trace.empty());
    EXPECT_TRUE(m.b->object().activeSelf());
    EXPECT_EQ(m.machine->currentState(), nullptr);
}

TEST(SceneFinder, TheFirstRegistryStaysUntilItIsDestroyed) {
    engine::World world;
    engine::SceneObject& first = world.createObject("First");
    auto& one = first.addComponent<SceneFinder>();
    auto& two = world.createObject("Second").addComponent<SceneFinder>();
    EXPECT_EQ(SceneFinder::I(), &one);
    first.destroy();
    world.step(0.1f);
    // The second finder was there all along but does not move up when the first goes. The place
    // stays empty until a new finder is created.
    EXPECT_EQ(SceneFinder::I(), nullptr);
    auto& three = world.createObject("Third").addComponent<SceneFinder>();
    EXPECT_EQ(SceneFinder::I(), &three);
    (void)two;
}

TEST(StaticBehaviour, IsMadeOnFirstUseAndAgainAfterItWasDestroyed) {
    engine::World world;
    StaticBehaviour* host = StaticBehaviour::GetInstance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->object().name(), "StaticBehaviour");
    EXPECT_EQ(StaticBehaviour::GetInstance(), host);
    // The Ref compares equal to null once its target is destroyed, which the plain host pointer
    // cannot show.
    engine::Ref<StaticBehaviour> old = host;
    host->object().destroy();
    world.step(0.1f);
    EXPECT_EQ(old, nullptr);
    StaticBehaviour* again = StaticBehaviour::GetInstance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->object().name(), "StaticBehaviour");
    engine::World other;  // each world hosts its own
    StaticBehaviour* otherHost = StaticBehaviour::GetInstance();
    ASSERT_NE(otherHost, nullptr);
    EXPECT_EQ(&otherHost->world(), &other);
    // Stepping a world makes it the current one again, so GetInstance goes back from the other
    // world's host to this world's.
    world.step(0.1f);
    EXPECT_EQ(StaticBehaviour::GetInstance(), again);
}

}  // namespace
