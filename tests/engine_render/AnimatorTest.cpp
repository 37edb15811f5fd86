/*
 * Checks that an Animator remembers what it was told, namely the last state, the number of plays
 * and stops and each bool parameter by name, without the world ever being stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Animator.h"

using namespace engine;

TEST(Animator, RecordsTheStatePlayedAndEveryPlayAndStop) {
    World world;
    Animator& a = world.createObject("Model").addComponent<Animator>();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.lastPlayedState(), "");
    a.play("TriggerFlash");
    a.stop();
    a.play("GripFlash");
    EXPECT_TRUE(a.isPlaying());
    EXPECT_EQ(a.lastPlayedState(), "GripFlash");
    EXPECT_EQ(a.playCount(), 2);
    EXPECT_EQ(a.stopCount(), 1);
    a.stop();
    EXPECT_FALSE(a.isPlaying());
    // Stopping ends playback but keeps the state's name, so a test can still ask what was played
    // last.
    EXPECT_EQ(a.lastPlayedState(), "GripFlash");
}

TEST(Animator, BoolParametersAreFalseUntilSetAndKeepTheLastValue) {
    World world;
    Animator& a = world.createObject("Model").addComponent<Animator>();
    EXPECT_FALSE(a.getBool("Pressed"));
    a.setBool("Pressed", true);
    a.setBool("Touched", true);
    a.setBool("Pressed", false);
    EXPECT_FALSE(a.getBool("Pressed"));
    EXPECT_TRUE(a.getBool("Touched"));
}
