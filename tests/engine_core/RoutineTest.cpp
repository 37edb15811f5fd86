// Timed routines and delayed calls against the world's clock, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/engine_core/Recorder.h"

using engine::Routine;
using engine::World;
using test::Journal;

namespace {

// The log expectations further down look for "[Host]", the name of this type, so renaming it
// touches them too.
struct Host : engine::Behaviour {};

// Steps `frames` frames of `dt` and writes "fN" before each, so journals show where
// resumptions land.
void run(World& w, Journal& j, int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The label is written before the step that raises the frame count, so it adds 1: a new
        // world's first label is "f1", and frameCount() reads 1 inside that frame's callbacks.
        j.push_back("f" + std::to_string(w.clock().frameCount() + 1));
        w.step(dt);
    }
}

// The journal is held by reference across every wait, so it has to outlive the world that resumes
// the routine. The tests declare it before the world for that reason.
Routine waits(Journal& j) {
    j.push_back("begin");
    co_await engine::next_frame();
    j.push_back("one frame");
    co_await engine::wait_seconds(0.1f);
    j.push_back("0.1 s");
    co_await engine::wait_seconds(0);
    j.push_back("0 s");
}

TEST(Routines, StartRunsToTheFirstWaitAndEveryWaitTakesAtLeastOneFrame) {
    Journal j;
    World w;
    Host& host = w.createObject("h").addComponent<Host>();
    // startRoutine runs the body at once up to its first co_await, which is why "begin" lands
    // ahead of "started".
    host.startRoutine(waits(j));
    j.push_back("started");
    run(w, j, 6, 0.05f);
    // With frames of 0.05 s, the 0.1 s wait begins in f1 and has its time after f2 and f3. The
    // zero wait then begins in f3 and still costs a frame, so it ends in f4. f5 and f6 show that
    // nothing resumes after the body has returned.
    EXPECT_EQ(j, (Journal{"begin", "started", "f1", "one frame", "f2", "f3", "0.1 s", "f4", "0 s", "f5", "f6"}));
    EXPECT_EQ(w.routineCount(), 0u);
}

Routine scaledAndReal(Journal& j, bool real) {
    if (real) co_await engine::wait_realtime(0.1f);
    else co_await engine::wait_seconds(0.1f);
    j.push_back(real ? "real done" : "scaled done");
}

TEST(Routines, AtTimeScaleZeroScaledWaitsAndDelayedCallsStallWhileRealWaitsAndFramesGoOn) {
    Journal j;
    World w;
    Host& host = w.createObject("h").addComponent<Host>();
    test::Recorder& r = w.createObject("r").addComponent<test::Recorder>(j, "r");
    // std::to_string prints six decimals, hence "delta 0.060000" in the expected journals.
    r.onFrameDo = [&](test::Recorder& self) { j.push_back("delta " + std::to_string(self.world().clock().deltaTime())); };
    // The scale is set before the waits begin, so no scaled time has gone by for them when it
    // returns to 1.
    w.clock().setTimeScale(0);
    host.startRoutine(scaledAndReal(j, false));
    host.startRoutine(scaledAndReal(j, true));
    host.invoke([&] { j.push_back("invoked"); }, 0.05f);
    j.clear();
    w.step(0.06f);
    w.step(0.06f);
    // Two frames of 0.06 s make 0.12 s of real time, past the 0.1 s wait in the second one. Scaled
    // time has not moved, so neither the scaled wait nor the 0.05 s call is due.
    EXPECT_EQ(j, (Journal{"r:started", "r:frame", "delta 0.000000", "r:after", "r:frame", "delta 0.000000", "real done",
                          "r:after"}));
    j.clear();
    w.clock().setTimeScale(1);
    w.step(0.06f);
    w.step(0.06f);
    // Scaled time now counts from zero: 0.06 s passes the 0.05 s delay in the first frame, and
    // 0.12 s passes the 0.1 s wait in the second. Both land between the frame callback and the
    // after-frame callback.
    EXPECT_EQ(j, (Journal{"r:frame", "delta 0.060000", "invoked", "r:after", "r:frame", "delta 0.060000",
                          "scaled done", "r:after"}));
    r.onFrameDo = nullptr;
}

// With `frames` at 0 the body has no wait at all and ends inside the await that started it.
Routine child(Journal& j, int frames) {
    j.push_back("child begin");
    for (int i = 0; i < frames; ++i) co_await engine::next_frame();
    j.push_back("child end");
}

Routine parent(Journal& j, int childFrames) {
    j.push_back("parent begin");
    // The child starts inside this await, without a frame in between, and the parent resumes in
    // the same frame in which the child ends.
    co_await child(j, childFrames);
    j.push_back("parent after child");
    co_await engine::next_frame();
    j.push_back("parent end");
}

TEST(Routines, AwaitedRoutineRunsInsideAndTheOuterOneGoesOnTheFrameItEnds) {
    struct Case {
        int childFrames;
        Journal expected;
    };
    // With 0 child frames everything up to the parent's own wait happens before f1. With 2, the
    // child ends in f2, the parent goes on there, and its next_frame wait carries it to f3.
    const Case cases[] = {
        {0, {"parent begin", "child begin", "child end", "parent after child", "f1", "parent end", "f2"}},
        {2, {"parent begin", "child begin", "f1", "f2", "child end", "parent after child", "f3", "parent end"}},
    };
    for (const Case& c : cases) {
        Journal j;
        World w;
        Host& host = w.createObject("h").addComponent<Host>();
        host.startRoutine(parent(j, c.childFrames));
        // The frame count follows from the length of the journal: 7 entries in the first case give
        // 2 frames, 8 in the second give 3. A new case has to fit this rule or bring its own
        // count.
        run(w, j, static_cast<int>(c.expected.size()) > 7 ? 3 : 2, 0.02f);
        EXPECT_EQ(j, c.expected) << c.childFrames << " child frames";
    }
}

// This has no way out of its loop, so a routine made from it lasts until something stops it. The
// name is kept as a pointer across waits, which suits the string literals passed here.
Routine forever(Journal& j, const char* name) {
    for (;;) {
        co_await engine::next_frame();
        j.push_back(name);
    }
}

TEST(Routines, StoppingAndDeactivatingEndRoutinesOfTheirHostOnly) {
    Journal j;
    World w;
    Host& a = w.createObject("a").addComponent<Host>();
    Host& b = w.createObject("b").addComponent<Host>();
    engine::RoutineHandle a1 = a.startRoutine(forever(j, "a1"));
    a.startRoutine(forever(j, "a2"));
    b.startRoutine(forever(j, "b1"));
    w.step(0.02f);
    // Routines resume in the order they were started, across hosts as well.
    EXPECT_EQ(j, (Journal{"a1", "a2", "b1"}));

    j.clear();
    a.stopRoutine(a1);
    b.stopRoutine(a1);  // not b's: nothing happens
    w.step(0.02f);
    EXPECT_EQ(j, (Journal{"a2", "b1"}));
    EXPECT_FALSE(a.isRunning(a1));

    j.clear();
    a.setEnabled(false);  // disabling the behaviour keeps its routines
    w.step(0.02f);
    EXPECT_EQ(j, (Journal{"a2", "b1"}));

    j.clear();
    a.object().setActive(false);  // deactivating the object stops them
    // No frame runs between the two calls, so a missing "a2" shows that deactivation itself ended
    // the routine and that reactivation does not bring it back.
    a.object().setActive(true);
    w.step(0.02f);
    EXPECT_EQ(j, (Journal{"b1"}));

    j.clear();
    engine::log::Capture log;
    b.object().setActive(false);
    // A refused start gives back a handle that tests false. Deactivating b has also ended "b1", so
    // the world is left with no routines at all.
    EXPECT_FALSE(b.startRoutine(forever(j, "refused")));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Host] cannot start a routine"));
    w.step(0.02f);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(w.routineCount(), 0u);
}

TEST(Routines, StoppingARoutineThatAwaitsAnotherEndsBothAndAnEarlierOneCanStopALaterOne) {
    Journal j;
    World w;
    Host& host = w.createObject("h").addComponent<Host>();
    Host& other = w.createObject("o").addComponent<Host>();
    engine::RoutineHandle outer = host.startRoutine(parent(j, 5));
    engine::RoutineHandle victim;
    // The lambda takes parameters instead of capturing: captures live in the closure, a temporary
    // gone after this statement, while parameters are kept in the coroutine's own frame. `victim`
    // goes by reference because its handle is assigned only after this routine has started.
    other.startRoutine([](Journal& j, Host& host, engine::RoutineHandle& victim) -> Routine {
        co_await engine::next_frame();
        host.stopRoutine(victim);
        j.push_back("stopped the later one");
    }(j, host, victim));
    // Started after the routine that stops it, so in the next frame its turn would come second. It
    // is stopped before that turn and writes nothing.
    victim = host.startRoutine(forever(j, "victim"));
    w.step(0.02f);
    // The outer routine is suspended inside its child, which still has frames to wait. Neither
    // "child end" nor "parent after child" may appear afterwards.
    host.stopRoutine(outer);
    w.step(0.02f);
    EXPECT_EQ(j, (Journal{"parent begin", "child begin", "stopped the later one"}));
    EXPECT_EQ(w.routineCount(), 0u);
}

Routine stopsItself(Journal& j, Host& host) {
    j.push_back("before stop");
    // This runs while startRoutine is still on the stack. The stop does not cut the body short; it
    // takes effect at the co_await below, which does not resume.
    host.stopAllRoutines();
    j.push_back("runs on to the next wait");
    co_await engine::next_frame();
    j.push_back("never");
}

Routine throws(Journal& j) {
    co_await engine::next_frame();
    j.push_back("about to throw");
    throw std::runtime_error("no cells");
}

TEST(Routines, SelfStopEndsAtTheNextWaitAndAThrowingRoutineIsLoggedAndEnded) {
    engine::log::Capture log;
    Journal j;
    World w;
    Host& host = w.createObject("h").addComponent<Host>();
    host.startRoutine(stopsItself(j, host));
    // Started after stopsItself has already called stopAllRoutines, so that call does not reach
    // this one.
    host.startRoutine(throws(j));
    w.step(0.02f);
    // The exception is thrown and logged in the first step without leaving it. The second step
    // shows that neither routine is resumed again.
    w.step(0.02f);
    EXPECT_EQ(j, (Journal{"before stop", "runs on to the next wait", "about to throw"}));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Host] routine failed: no cells"));
    EXPECT_EQ(w.routineCount(), 0u);
}

Routine endOfFrame(Journal& j) {
    co_await engine::end_of_frame();
    j.push_back("end of frame");
    co_await engine::end_of_frame();
    j.push_back("end of next frame");
}

Routine untilFlag(Journal& j, const bool& flag) {
    // The predicate reads the caller's variable through the reference, so that variable must live
    // as long as the wait.
    co_await engine::wait_until([&] { return flag; });
    j.push_back("flag seen");
}

TEST(Routines, EndOfFrameWaitsFollowTheAfterFrameCallbacksAndWaitUntilPollsFromTheNextFrame) {
    Journal j;
    World w;
    test::Recorder& r = w.createObject("r").addComponent<test::Recorder>(j, "r");
    bool flag = true;  // already true: still resumes no earlier than the next frame
    j.clear();
    r.onFrameDo = [&](test::Recorder& self) {
        // Both routines start in the middle of frame 1. The end-of-frame wait can still finish in
        // that frame, after "r:after", while wait_until is first polled in frame 2. The second
        // end-of-frame wait, begun at the end of frame 1, lasts until the end of frame 2.
        if (self.world().clock().frameCount() == 1) {
            self.startRoutine(endOfFrame(j));
            self.startRoutine(untilFlag(j, flag));
        }
    };
    w.step(0.02f);
    w.step(0.02f);
    r.onFrameDo = nullptr;
    EXPECT_EQ(j, (Journal{"r:started", "r:frame", "r:after", "end of frame", "r:frame", "flag seen", "r:after",
                          "end of next frame"}));
}

TEST(DelayedCalls, FireInScaledTimeOnceDueAndACancelFromTheSameFramesCallbackWins) {
    Journal j;
    World w;
    test::Recorder& r = w.createObject("r").addComponent<test::Recorder>(j, "r");
    engine::InvokeHandle cancelled = r.invoke([&] { j.push_back("cancelled call"); }, 0.04f);
    r.invoke([&] { j.push_back("kept call"); }, 0.04f);
    // First due after 0.02 s and then every 0.04 s, so at 0.02, 0.06 and 0.10 s: frames 1, 3 and
    // 5.
    engine::InvokeHandle repeating = r.invokeRepeating([&] { j.push_back("tick"); }, 0.02f, 0.04f);
    r.onFrameDo = [&](test::Recorder& self) {
        // Frame 2 reaches 0.04 s, when both single calls are due. The frame callback runs before
        // due calls fire, so this cancel comes in time, and "kept call" shows that its twin still
        // ran.
        if (self.world().clock().frameCount() == 2) self.cancelInvoke(cancelled);
    };
    j.clear();
    for (int i = 0; i < 5; ++i) {
        j.push_back("f" + std::to_string(i + 1));
        w.step(0.02f);
    }
    r.onFrameDo = nullptr;
    std::erase_if(j, [](const std::string& s) { return s.starts_with("r:"); });
    EXPECT_EQ(j, (Journal{"f1", "tick", "f2", "kept call", "f3", "tick", "f4", "f5", "tick"}));
    EXPECT_TRUE(r.isInvoking(repeating));
    r.cancelInvokes();
    EXPECT_FALSE(r.isInvoking());
    EXPECT_EQ(w.delayedCallCount(), 0u);
}

TEST(DelayedCalls, ACallMayScheduleMoreAndCancelItselfWhileItRuns) {
    Journal j;
    World w;
    Host& h = w.createObject("h").addComponent<Host>();
    // Declared ahead of the call because the lambda reads it by reference, after invokeRepeating
    // has returned and filled it.
    engine::InvokeHandle self;
    self = h.invokeRepeating(
        [&] {
            j.push_back("repeat");
            // Twenty calls are added while a call is running. Only the last one writes, so a
            // single "scheduled" shows that the additions survived; `i` is copied because the loop
            // is over when they run.
            for (int i = 0; i < 20; ++i) h.invoke([&j, i] { if (i == 19) j.push_back("scheduled"); }, 0);
            h.cancelInvoke(self);
        },
        0, 1);
    w.step(0.02f);
    w.step(0.02f);
    w.step(0.02f);
    EXPECT_EQ(j, (Journal{"repeat", "scheduled"}));
    // The one-second interval does not come round in three frames of 0.02 s, so it is this count,
    // not the journal, that proves the self-cancel.
    EXPECT_EQ(w.delayedCallCount(), 0u);
}

TEST(DelayedCalls, DeactivatingTheHostKeepsItsCallsAndDestroyingItCancelsThem) {
    Journal j;
    World w;
    Host& kept = w.createObject("kept").addComponent<Host>();
    Host& doomed = w.createObject("doomed").addComponent<Host>();
    kept.invoke([&] { j.push_back("kept fired"); }, 0.05f);
    doomed.invoke([&] { j.push_back("doomed fired"); }, 0.05f);
    kept.object().setActive(false);
    doomed.object().destroy();
    w.step(0.02f);
    // The two steps reach 0.12 s, past the 0.05 s delay of both calls. By then one host is
    // inactive and the other destroyed.
    w.step(0.1f);
    EXPECT_EQ(j, (Journal{"kept fired"}));
    EXPECT_EQ(w.delayedCallCount(), 0u);
}

}  // namespace
