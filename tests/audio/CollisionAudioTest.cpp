#include <gtest/gtest.h>

#include "PieceSoundsFixture.h"
#include "engine/physics/Collision.h"

using piecesounds::contactWith;
using piecesounds::PieceSounds;

TEST(CollisionAudio, LoudnessFollowsTheSquaredSpeedFromItsThresholdToFullAtForty) {
    struct Case {
        float sqrSpeed;
        bool otherOnGrid;
        float volume;  // < 0: silent
    };
    const Case cases[] = {
        {1.0f, false, -1},                          // below the loose threshold
        {1.4f, false, -1},                          // just under
        {2.0f, false, 0.3f + 0.7f * 0.5f / 38.5f},  // just over: 0.3 and a little
        {20.75f, false, 0.65f},                     // half way
        {40.0f, false, 1.0f},                       // full at 40
        {90.0f, false, 1.0f},                       // and no louder
        {15.0f, true, -1},                          // a piece on the grid needs more
        {30.0f, true, 0.65f},
        {40.0f, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sqrSpeed << (c.otherOnGrid ? " against a placed piece" : ""));
        PieceSounds w;
        PieceView* mover = w.add("mover");
        PieceView* other = w.add("other");
        other->setOnGrid(c.otherOnGrid);
        w.move({{mover, {std::sqrt(c.sqrSpeed), 0, 0}}});
        w.listener(mover).FireCollision(contactWith(other, {1, 2, 3}));
        if (c.volume < 0) {
            EXPECT_TRUE(w.effects.knocks.empty());
            continue;
        }
        ASSERT_EQ(w.effects.knocks.size(), 1u);
        EXPECT_NEAR(w.effects.knocks[0].volume, c.volume, 1e-4f);
        EXPECT_EQ(w.effects.knocks[0].position, engine::Vector3(1, 2, 3));  // the first contact point
    }
}

TEST(CollisionAudio, OnlyAPieceOnTheOtherBodyWithAContactPointSounds) {
    PieceSounds w;
    PieceView* mover = w.add("mover");
    PieceView* other = w.add("other");
    auto& wall = w.world.createObject("wall").addComponent<engine::Rigidbody>();
    w.move({{mover, {3, 0, 0}}});
    engine::Collision withWall = contactWith(nullptr);
    withWall.rigidbody = &wall;
    w.listener(mover).FireCollision(withWall);              // the room or the grid: no piece
    w.listener(mover).FireCollision(contactWith(nullptr));  // no body at all
    w.listener(mover).FireCollision(contactWith(other, {}, 0));
    EXPECT_TRUE(w.effects.knocks.empty());
    w.listener(mover).FireCollision(contactWith(other));
    EXPECT_EQ(w.effects.knocks.size(), 1u);
}

TEST(CollisionAudio, KnocksOfAnyPiecesWithinFiveHundredthsOfASecondMakeOneSound) {
    PieceSounds w;
    PieceView* a = w.add("a");
    PieceView* b = w.add("b");
    PieceView* c = w.add("c");
    w.move({{a, {3, 0, 0}}, {b, {0, 3, 0}}});
    // The gap runs on unscaled time: with the game paused the pieces keep their last
    // measured speeds and the clock of the gap goes on.
    w.world.clock().setTimeScale(0.f);
    w.listener(a).onCollisionEnter(contactWith(c));
    w.listener(b).onCollisionEnter(contactWith(c));  // another piece, the same instant
    w.move({}, 4);
    w.listener(b).onCollisionEnter(contactWith(a));  // 0.04 s later
    ASSERT_EQ(w.effects.knocks.size(), 1u);
    w.move({}, 2);
    w.listener(a).onCollisionEnter(contactWith(c));  // past the gap, but the same pair within 0.3 s
    EXPECT_EQ(w.effects.knocks.size(), 1u);
    w.listener(a).onCollisionEnter(contactWith(b));  // a new pair
    ASSERT_EQ(w.effects.knocks.size(), 2u);
    EXPECT_NEAR(w.effects.knocks[1].time - w.effects.knocks[0].time, 0.06f, 1e-4f);
}
