// The order of one world step: fixed steps with their systems, frame callbacks, delayed
// calls, routines, after-frame callbacks, end-of-frame waits, destruction.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/engine_core/Recorder.h"

using engine::World;
using test::Journal;

namespace {

// Stands in for a simulation: it turns both system calls into journal entries, so their place
// among the behaviour callbacks can be compared. It holds a reference, so the journal must outlive
// it.
struct Physics : engine::FixedStepSystem {
    Journal& j;
    explicit Physics(Journal& journal) : j(journal) {}
    // std::to_string gives six decimals, so 0.02f becomes "0.020000" and the first four characters
    // leave "0.02", which hides float noise.
    void fixedStep(float dt) override { j.push_back("simulate " + std::to_string(dt).substr(0, 4)); }
    void afterFixedSteps() override { j.push_back("interpolate"); }
};

// The loop has no exit, so the routine is always suspended at one of its two waits. Nothing is
// written before the first wait, and the coroutine keeps a reference to the journal, which must
// outlive it.
engine::Routine resumes(Journal& j) {
    for (;;) {
        co_await engine::next_frame();
        j.push_back("routine");
        co_await engine::end_of_frame();
        j.push_back("end of frame");
    }
}

TEST(FrameOrder, OneStepRunsItsPhasesInOrder) {
    // Declared before the world so that it is destroyed after it: recorders still write their
    // disabled and destroyed entries while the world goes down.
    Journal j;
    World w;
    Physics physics(j);
    w.addFixedStepSystem(physics);
    test::Recorder& r = w.createObject("r").addComponent<test::Recorder>(j, "r");
    r.notePhysics = true;
    r.startRoutine(resumes(j));
    // The delay equals the length of the step below, so the call falls due in that very step,
    // after the frame callbacks.
    r.invoke([&] { j.push_back("delayed"); }, 0.02f);
    engine::Ref<test::Recorder> doomed = &w.createObject("doomed").addComponent<test::Recorder>(j, "d");
    doomed->notePhysics = true;
    // Destruction is deferred. The object is marked before the step, yet it still starts and gets
    // its physics, frame and after-frame callbacks, and goes as the last thing in the step.
    doomed->destroy();
    // Drops the created and enabled entries that addComponent wrote, so the expected list holds
    // nothing but the step itself.
    j.clear();
    w.step(0.02f);
    EXPECT_EQ(j, (Journal{"r:started", "d:started", "r:physics", "d:physics", "simulate 0.02", "interpolate",
                          "r:frame", "d:frame", "delayed", "routine", "r:after", "d:after", "end of frame",
                          "d:disabled", "d:destroyed"}));
    EXPECT_EQ(doomed, nullptr);
    // The system is a local declared after the world and so dies first; it has to be taken out
    // before that, or the world would keep a reference to a dead object.
    w.removeFixedStepSystem(physics);
}

// Time left over from a frame carries into the next. With steps of 0.02, a 0.05 frame runs two and
// keeps 0.01; the next has 0.06 to spend and runs three. Frames of 0.012 add up to 0.024 at the
// second, which runs one and keeps 0.004, so the third has 0.016 and runs none.
TEST(FrameOrder, FixedStepsPerFrameFollowScaledTime) {
    struct Case {
        const char* rule;
        float timeScale;
        std::vector<float> frames;
        // Needs one entry per entry of frames, since the vectors are compared whole, length
        // included.
        std::vector<int> stepsPerFrame;
    };
    // In the last row the cap gives 1/3 s, which scale 2 turns into 0.667 s, or 33 steps. Capping
    // after the scale would give 16.
    const Case cases[] = {
        {"one frame of one fixed step", 1, {0.02f, 0.02f}, {1, 1}},
        {"a long frame runs several", 1, {0.05f, 0.05f}, {2, 3}},
        {"short frames run none until a step fits", 1, {0.012f, 0.012f, 0.012f}, {0, 1, 0}},
        {"half speed halves them", 0.5f, {0.04f, 0.04f}, {1, 1}},
        {"time scale 0 runs none", 0, {0.1f, 0.1f}, {0, 0}},
        // A hitch is capped at 1/3 s: 16 steps of 0.02, the rest of the frame is dropped.
        {"a 2-second frame runs only the capped steps", 1, {2.0f, 0.02f}, {16, 1}},
        {"the cap is on real time, before the time scale", 2, {2.0f}, {33}},
    };
    for (const Case& c : cases) {
        Journal j;
        // A new world per case keeps leftover time from leaking into the next row.
        World w;
        Physics physics(j);
        w.addFixedStepSystem(physics);
        w.clock().setTimeScale(c.timeScale);
        std::vector<int> counts;
        for (float dt : c.frames) {
            // Without this the count would add up over the frames instead of being per frame.
            j.clear();
            w.step(dt);
            counts.push_back(static_cast<int>(std::count_if(
                j.begin(), j.end(), [](const std::string& s) { return s.starts_with("simulate"); })));
        }
        EXPECT_EQ(counts, c.stepsPerFrame) << c.rule;
        w.removeFixedStepSystem(physics);
    }
}

TEST(FrameOrder, ClockReadsFixedValuesInsideAFixedStepAndFrameValuesOutside) {
    Journal j;
    World w;
    test::Recorder& r = w.createObject("r").addComponent<test::Recorder>(j, "r");
    // Also switches on the hook below: the recorder skips onPhysicsDo along with the entry when
    // this is false.
    r.notePhysics = true;
    std::vector<std::string> seen;
    r.onPhysicsDo = [&](test::Recorder& self) {
        seen.push_back("fixed dt " + std::to_string(self.world().clock().deltaTime()));
    };
    r.onFrameDo = [&](test::Recorder& self) {
        const engine::Clock& c = self.world().clock();
        seen.push_back("frame dt " + std::to_string(c.deltaTime()) + " unscaled " +
                       std::to_string(c.unscaledDeltaTime()) + " frame " + std::to_string(c.frameCount()));
    };
    // Scale 2 turns the 0.01 step into 0.02 of game time, just enough for one fixed step, while
    // the unscaled and real-time readings stay at 0.01.
    w.clock().setTimeScale(2);
    w.step(0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"fixed dt 0.020000", "frame dt 0.020000 unscaled 0.010000 frame 1"}));
    EXPECT_FLOAT_EQ(w.clock().realtimeSinceStartup(), 0.01f);
    EXPECT_FLOAT_EQ(w.clock().time(), 0.02f);
    // The hooks refer to seen, which is destroyed before the world that owns the recorder.
    r.onPhysicsDo = nullptr;
    r.onFrameDo = nullptr;
}

TEST(FrameOrder, ALongFrameIsCappedButRealTimeSeesAllOfIt) {
    World w;
    engine::log::Capture log;
    w.clock().setMaximumDeltaTime(0);  // refused
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[Clock] maximum delta time must be positive"));
    w.clock().setMaximumDeltaTime(0.1f);
    // The 2 s frame is cut to 0.1 s of game time, which is five fixed steps of 0.02, so fixedTime
    // ends level with time. The real-time clock is not capped.
    w.step(2.0f);
    const engine::Clock& c = w.clock();
    EXPECT_FLOAT_EQ(c.deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(c.unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(c.time(), 0.1f);
    EXPECT_FLOAT_EQ(c.fixedTime(), 0.1f);
    EXPECT_FLOAT_EQ(c.realtimeSinceStartup(), 2.0f);
}

TEST(FrameOrder, AFailingFixedStepSystemIsLoggedAndTheFrameGoesOn) {
    // Throws from both calls and with two kinds of value: an int has no message and is logged as
    // "unknown exception", while the runtime_error's text is passed on.
    struct Failing : engine::FixedStepSystem {
        void fixedStep(float) override { throw 42; }  // not a std::exception
        void afterFixedSteps() override { throw std::runtime_error("interpolation broke"); }
    };
    Journal j;
    World w;
    Failing failing;
    Physics physics(j);
    // Registered ahead of the healthy system, so the journal shows that a throw does not stop the
    // systems after it.
    w.addFixedStepSystem(failing);
    w.addFixedStepSystem(physics);
    w.createObject("r").addComponent<test::Recorder>(j, "r");
    engine::log::Capture capture;
    j.clear();
    EXPECT_NO_THROW(w.step(0.02f));
    EXPECT_EQ(j, (Journal{"r:started", "simulate 0.02", "interpolate", "r:frame", "r:after"}))
        << "the next system and the frame callbacks still run";
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[World] fixed-step system failed: unknown exception"));
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "[World] fixed-step system failed: interpolation broke"));
    w.removeFixedStepSystem(physics);
    w.removeFixedStepSystem(failing);
}

// No step is run, so both messages are delivered inside the send calls, and a behaviour need not
// have started to get them. Being disabled is enough to miss them.
TEST(FrameOrder, FocusAndPauseReachLiveBehavioursOnly) {
    struct Listener : engine::Behaviour {
        Journal& j;
        explicit Listener(Journal& journal) : j(journal) {}
        void onFocus(bool has) override { j.push_back(name() + (has ? " focus" : " no focus")); }
        void onPause(bool paused) override { j.push_back(name() + (paused ? " paused" : " resumed")); }
    };
    Journal j;
    World w;
    w.createObject("on").addComponent<Listener>(j);
    w.createObject("off").addComponent<Listener>(j).setEnabled(false);
    w.sendFocus(false);
    w.sendPause(true);
    EXPECT_EQ(j, (Journal{"on no focus", "on paused"}));
}

}  // namespace
