// The mouse and keyboard state a window back end or a test sets, and the edges game code
// polls from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InputState.h"
#include "engine/core/World.h"

using engine::InputState;
using engine::Key;
using engine::World;

namespace {

// Notes what a frame callback and an after-frame callback see of mouse button 0.
struct ButtonWatcher : engine::Behaviour {
    std::vector<std::string> seen;
    void onFrame() override { seen.push_back(describe("frame")); }
    void onAfterFrame() override { seen.push_back(describe("after")); }
    std::string describe(const char* phase) {
        // The state belongs to the watcher's own world, so this reads the same object the test
        // sets from outside.
        const InputState& in = InputState::of(world());
        std::string s = phase;
        // The three flags are appended independently: a fresh press reads "held down", a later
        // frame "held", and the release frame "up" without "held".
        if (in.getMouseButton(0)) s += " held";
        if (in.getMouseButtonDown(0)) s += " down";
        if (in.getMouseButtonUp(0)) s += " up";
        return s;
    }
};

}  // namespace

// The press is set between the first and second steps. Both phases of the second step see the down
// edge, and by the third it is gone while the button still reads held. The release follows the
// same pattern with the up edge, so an edge must last past the after-frame callbacks and be
// cleared before the next frame.
TEST(InputState, APressAndAReleaseAreEdgesForTheWholeFrameTheyWereSetBefore) {
    World world;
    auto& watcher = world.createObject("w").addComponent<ButtonWatcher>();
    InputState& in = InputState::of(world);
    world.step(0.02f);
    in.setMouseButton(0, true);
    world.step(0.02f);
    world.step(0.02f);
    in.setMouseButton(0, false);
    world.step(0.02f);
    world.step(0.02f);
    const std::vector<std::string> expected{"frame", "after", "frame held down", "after held down",
                                            "frame held", "after held", "frame up", "after up",
                                            "frame", "after"};
    EXPECT_EQ(watcher.seen, expected);
}

// Key::None, Key::Count and mouse buttons 3 and -1 are accepted as arguments but change nothing,
// and reading them gives false.
TEST(InputState, KeysKeepTheirOwnEdgesAndOddValuesAreIgnored) {
    World world;
    InputState& in = InputState::of(world);
    in.setKey(Key::Space, true);
    in.setKey(Key::None, true);
    in.setKey(Key::Count, true);
    in.setMouseButton(3, true);
    in.setMouseButton(-1, true);
    EXPECT_TRUE(in.getKey(Key::Space));
    // The edge can be read as soon as it is set, with no step in between; the step below ends it
    // and leaves the key held.
    EXPECT_TRUE(in.getKeyDown(Key::Space));
    EXPECT_FALSE(in.getKey(Key::A));
    EXPECT_FALSE(in.getKey(Key::None));
    EXPECT_FALSE(in.getKey(Key::Count));
    EXPECT_FALSE(in.getMouseButton(3));
    EXPECT_FALSE(in.getMouseButton(-1));
    world.step(0.02f);
    EXPECT_TRUE(in.getKey(Key::Space));
    EXPECT_FALSE(in.getKeyDown(Key::Space));
    // Releasing everything counts as a normal release, so a key that was held gets its up edge at
    // once.
    in.releaseAll();
    EXPECT_TRUE(in.getKeyUp(Key::Space));
}

// The first world is gone before the second is made, so state that outlived its world would show
// up in the second.
TEST(InputState, EachWorldStartsWithNothingHeldAndTheMouseNotYetSeen) {
    {
        World first;
        InputState::of(first).setMouseButton(1, true);
        // The z of 7 is dropped: the position reads back as (100, 50, 0).
        InputState::of(first).setMousePosition({100, 50, 7});
        EXPECT_TRUE(InputState::of(first).mousePresent());
        EXPECT_EQ(InputState::of(first).mousePosition(), engine::Vector3(100, 50, 0));
        EXPECT_EQ(&InputState::of(first), &InputState::of(first));
    }
    World second;
    EXPECT_FALSE(InputState::of(second).getMouseButton(1));
    EXPECT_FALSE(InputState::of(second).mousePresent());
}
