/*
 * Checks the command bus that hands each dispatched action to the registered owner and method
 * pairs in the order they registered. The handlers are small structs, and most of them write their
 * name and the action's number into one shared list, which the tests compare with the expected
 * sequence. The tests cover changes to the list during a dispatch, handlers that throw, removal
 * through connections, destroyed scene objects and the separate bus of each world. The last part
 * applies to method handlers on plain events as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/util/MethodHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Shared by all recorders, so it shows the order of calls across different objects. The fixture
// empties it before each of its tests.
std::vector<std::string> g_calls;

struct Recorder {
    std::string name;
    // The action type is written as its number: 14 is QUIT, 15 is RECALIBRATE and 16 is RECENTER
    // in the expected lists below.
    void OnAction(const ControllerAction& a) { g_calls.push_back(name + ":" + std::to_string(int(a.type))); }
    void Other(const ControllerAction& a) { g_calls.push_back(name + "/other:" + std::to_string(int(a.type))); }
};

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(DispatcherTest, RegistrationsKeepOrderAndCountDuplicates) {
    Recorder a{"a"}, b{"b"};
    // Each step changes the bus that the previous step left behind, so the steps cannot be
    // reordered or run alone. After "a twice" the list is a, b, a, and unregistering a drops the
    // last entry. The steps that remove nothing show that both the owner and the method must
    // match.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;  // calls for one QUIT (14)
    } steps[] = {
        {"empty bus", [] {}, {}},
        {"a, b", [&] { Dispatcher::Register(&a, &Recorder::OnAction); Dispatcher::Register(&b, &Recorder::OnAction); },
         {"a:14", "b:14"}},
        {"a twice", [&] { Dispatcher::Register(&a, &Recorder::OnAction); }, {"a:14", "b:14", "a:14"}},
        {"unregister removes the latest", [&] { Dispatcher::Unregister(&a, &Recorder::OnAction); }, {"a:14", "b:14"}},
        {"unknown handler leaves the list", [&] { Dispatcher::Unregister(&a, &Recorder::Other); }, {"a:14", "b:14"}},
        {"same method, other owner", [&] { Recorder c{"c"}; Dispatcher::Unregister(&c, &Recorder::OnAction); },
         {"a:14", "b:14"}},
        {"other method of a", [&] { Dispatcher::Register(&a, &Recorder::Other); }, {"a:14", "b:14", "a/other:14"}},
        {"clear", [] { Dispatcher::ClearRegistrations(); }, {}},
    };
    for (const Step& s : steps) {
        s.change();
        // Cleared after the change and before the dispatch, so that only the calls of this one
        // QUIT are compared.
        g_calls.clear();
        Dispatcher::Dispatch(QuitAction());
        EXPECT_EQ(g_calls, s.expected) << s.what;
    }
}

struct Nester {
    // Not owned. It must point to a living recorder before a RECALIBRATE arrives, as the handler
    // registers it without a check.
    Recorder* late = nullptr;
    void OnAction(const ControllerAction& a) {
        g_calls.push_back("nester:" + std::to_string(int(a.type)));
        if (a.type == ControllerActionType::RECALIBRATE) {
            Dispatcher::Register(late, &Recorder::OnAction);      // not called for this command
            Dispatcher::Unregister(this, &Nester::OnAction);      // still here for this command's others
            Dispatcher::Dispatch(RecenterAction());               // runs whole, with the new list
        }
    }
};

TEST_F(DispatcherTest, NestedDispatchCompletesFirstAndChangesApplyNextTime) {
    Recorder first{"first"}, last{"last"}, late{"late"};
    Nester nester{&late};
    Dispatcher::Register(&first, &Recorder::OnAction);
    Dispatcher::Register(&nester, &Nester::OnAction);
    Dispatcher::Register(&last, &Recorder::OnAction);

    Dispatcher::Dispatch(RecalibrateAction());
    // The nested RECENTER (16) already uses the changed list: nester is gone and late is added, so
    // first, last and late get it. The outer RECALIBRATE (15) then goes on with the list it
    // started with, which leaves only last to call.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:15", "nester:15", "first:16", "last:16", "late:16", "last:15"}));

    g_calls.clear();
    Dispatcher::Dispatch(RecalibrateAction());
    // The changes hold from the second dispatch on: nester no longer hears the command, and late
    // comes after last because it registered later.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:15", "last:15", "late:15"}));
}

struct Thrower {
    void OnAction(const ControllerAction&) { throw std::runtime_error("broken"); }
};

// Reads every command as the wrong class: the command's type is checked, not trusted.
struct WrongReader {
    bool read = false;
    // As throws when the command is of another class, so the assignment never happens and read
    // keeps its old value.
    void OnAction(const ControllerAction& a) { read = a.As<SetMenuAction>().visible; }
};

// A handler that lives in a scene object, to show that its failure is caught and logged under its
// class name just like that of a plain struct.
struct SceneThrower : engine::Behaviour {
    void OnAction(const ControllerAction&) { throw std::runtime_error("broken in scene"); }
};

TEST_F(DispatcherTest, ThrowingHandlerIsLoggedWithItsClassAndTheRestStillRun) {
    // The world comes before the registrations because each world has its own bus; made later, it
    // would leave the earlier handlers on another one.
    engine::World world;
    Recorder before{"before"}, after{"after"};
    Thrower thrower;
    WrongReader reader;
    Dispatcher::Register(&before, &Recorder::OnAction);
    Dispatcher::Register(&thrower, &Thrower::OnAction);
    Dispatcher::Register(&reader, &WrongReader::OnAction);
    Dispatcher::Register(&world.createObject("Thrower").addComponent<SceneThrower>(), &SceneThrower::OnAction);
    Dispatcher::Register(&after, &Recorder::OnAction);

    // The capture has to be open before the dispatch, since the failures are logged while it runs.
    engine::log::Capture capture;
    Dispatcher::Dispatch(QuitAction());
    // The recorders were registered first and last, with the three failing handlers between them,
    // so seeing both proves that the pass went through to its end.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before:14", "after:14"}));
    EXPECT_FALSE(reader.read);
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[Thrower] handler failed: broken"));
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[WrongReader] handler failed: QUIT is not a SetMenuAction"));
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[SceneThrower] handler failed: broken in scene"));
    EXPECT_EQ(Dispatcher::Count(), 5u);  // a failure keeps the registration

    g_calls.clear();
    Dispatcher::Dispatch(SetMenuAction(AnchorPosition::left, true));
    EXPECT_TRUE(reader.read);  // the right class reads through
}

TEST_F(DispatcherTest, RegistrationConnectionDropsItself) {
    Recorder a{"a"}, b{"b"};
    engine::Connection first = Dispatcher::Register(&a, &Recorder::OnAction);
    {
        // The set ends its registrations when the block closes, so b is off the bus before the
        // second QUIT without any call to Unregister.
        engine::ConnectionSet owned;
        owned += Dispatcher::Register(&b, &Recorder::OnAction);
        Dispatcher::Dispatch(QuitAction());
        // The names are those of the handler classes, one for each registration, and not the name
        // fields of the two recorders.
        EXPECT_EQ(Dispatcher::HandlerClasses(), (std::vector<std::string>{"Recorder", "Recorder"}));
    }
    first.disconnect();
    Dispatcher::Unregister(&a, &Recorder::OnAction);  // already gone: nothing left to remove
    Dispatcher::Dispatch(QuitAction());
    // Both entries come from the first QUIT; the second one found an empty bus.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:14", "b:14"}));
    EXPECT_EQ(Dispatcher::Count(), 0u);
    EXPECT_TRUE(Dispatcher::HandlerClasses().empty());

    // Unregister drops the latest registration, and its connection reads so.
    engine::Connection older = Dispatcher::Register(&a, &Recorder::OnAction);
    // The same owner and method registered twice gives two independent connections. Unregister
    // ends the newer one and leaves the older one connected.
    engine::Connection newer = Dispatcher::Register(&a, &Recorder::OnAction);
    Dispatcher::Unregister(&a, &Recorder::OnAction);
    EXPECT_TRUE(older.connected());
    EXPECT_FALSE(newer.connected());
}

struct Keeper {
    std::shared_ptr<SetEditorFreezeAction> kept;
    void OnAction(const ControllerAction& a) {
        // The action is copied because the dispatched object is a temporary that is gone after the
        // dispatch; a kept reference or pointer to it would dangle. The type test must come first,
        // as As throws on any other command.
        if (a.type == ControllerActionType::SET_EDITOR_FREEZE) kept = std::make_shared<SetEditorFreezeAction>(a.As<SetEditorFreezeAction>());
    }
};

TEST_F(DispatcherTest, CommandsCarryTheirTypeAndPayload) {
    Keeper keeper;
    Dispatcher::Register(&keeper, &Keeper::OnAction);
    Dispatcher::Dispatch(SetEditorFreezeAction(true, FreezeReason::overUI));
    ASSERT_TRUE(keeper.kept);
    EXPECT_TRUE(keeper.kept->freeze);
    EXPECT_EQ(keeper.kept->reason, FreezeReason::overUI);

    EXPECT_EQ(RegisterMenuAnchorAction(AnchorPosition::right, MenuAnchorData{true, {}}).position, AnchorPosition::right);
    EXPECT_EQ(ResetEditorAction(true, false).type, ControllerActionType::RESET_EDITOR);
    // The plain numbers pin the values of the command types, so a type inserted in the middle of
    // the enum shows up here.
    EXPECT_EQ(int(ShowFurnitureAction(true).type), 79);
    EXPECT_EQ(int(SetGridVisibleOnSolveAction(true).type), 67);
    EXPECT_EQ(int(SharePuzzleToDiscordAction().type), 69);
    QueryPuzzlesAction query{PuzzleQueryOptions{}};
    EXPECT_EQ(query.options.itemsPerPage, 6);
    EXPECT_EQ(query.options.page, 1);
    EXPECT_EQ(ToString(ControllerActionType::SET_CONTINOUS_MUSIC_MODE), "SET_CONTINOUS_MUSIC_MODE");
    // 68 lies between two numbers that are in use but has no name of its own, so the text falls
    // back to "unknown" and does not fail.
    EXPECT_EQ(ToString(ControllerActionType(68)), "unknown");
}


// Writes into a list owned by the test. The throw comes before the write, so a failing listener
// leaves no entry.
struct GridListener {
    std::vector<std::string>* calls;
    std::string name;
    bool throws = false;
    void OnComplete(int level) {
        if (throws) throw std::runtime_error("no grid");
        calls->push_back(name + ":" + std::to_string(level));
    }
};

TEST(MethodHandler, ThrowingEventHandlerIsLoggedWithItsClassAndTheNextRuns) {
    std::vector<std::string> calls;
    // The throwing listener subscribes first, so the entry from the second one shows that the
    // event carried on after the failure.
    GridListener first{&calls, "first", true}, second{&calls, "second"};
    engine::Event<int> complete;
    engine::ConnectionSet connections;
    connections += SubscribeMethod(complete, &first, &GridListener::OnComplete);
    connections += SubscribeMethod(complete, &second, &GridListener::OnComplete);
    engine::log::Capture capture;
    complete.fire(3);
    EXPECT_EQ(calls, std::vector<std::string>{"second:3"});
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[GridListener] handler failed: no grid"));
    // With both connections ended, the second fire reaches nobody and the list keeps its single
    // entry.
    connections.disconnectAll();
    complete.fire(4);
    EXPECT_EQ(calls.size(), 1u);
}


struct SceneHandler : engine::Behaviour {
    int calls = 0;
    void OnAction(const ControllerAction&) { ++calls; }
};

// Nothing here unregisters the destroyed handler; the bus itself has to leave it out of the second
// dispatch.
TEST(Dispatcher, ADestroyedSceneHandlerIsSkipped) {
    engine::World world;
    auto& gone = world.createObject("Gone").addComponent<SceneHandler>();
    auto& stays = world.createObject("Stays").addComponent<SceneHandler>();
    Dispatcher::Register(&gone, &SceneHandler::OnAction);
    Dispatcher::Register(&stays, &SceneHandler::OnAction);
    Dispatcher::Dispatch(QuitAction());
    // From here on the reference to the destroyed component must not be used, so the test reads
    // only the count of the one that stays.
    gone.object().destroy();
    world.step(0.1f);
    Dispatcher::Dispatch(QuitAction());
    EXPECT_EQ(stays.calls, 2);
}

TEST_F(DispatcherTest, EachWorldHasABusOfItsOwn) {
    Recorder first{"first"}, second{"second"};
    Dispatcher::Register(&first, &Recorder::OnAction);
    {
        // A new world brings its own empty bus and makes it the current one, which is why the
        // count is 0 although first is still registered on the outer bus.
        engine::World next;
        EXPECT_EQ(Dispatcher::Count(), 0u);
        Dispatcher::Register(&second, &Recorder::OnAction);
        Dispatcher::Dispatch(QuitAction());
    }
    Dispatcher::Dispatch(RecenterAction());  // the first world is current again
    // QUIT reached only the inner world's handler and RECENTER only the outer one's, so neither
    // bus passed a command to the other.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second:14", "first:16"}));
    EXPECT_EQ(Dispatcher::HandlerClasses(), std::vector<std::string>{"Recorder"});
}

}  // namespace
