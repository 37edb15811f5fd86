// Rigid bodies: pose write-back and teleports, kinematic bodies following their
// transforms, forces, drag, the angular cap, continuous collision and interpolation.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsScene.h"

using namespace engine;

namespace {

// Length of one physics step in seconds. Expected values below are computed from it, so it has to
// equal the fixed step the scene runs with.
constexpr float kStep = 0.02f;

TEST(Bodies, DynamicBodyWritesItsPoseBackAndMovingItsTransformTeleportsIt) {
    test::Scene s;
    SceneObject& ball = s.object("Ball", Vector3(0, 1, 0));
    Rigidbody& rb = s.body(ball);
    s.sphere(ball, 0.1f);
    s.steps(1);
    // The velocity is updated first and the position then uses the new value: -9.81 * 0.02 =
    // -0.1962, so y becomes 1 - 0.1962 * 0.02 = 0.996076. With the old velocity the ball would not
    // have moved yet.
    EXPECT_NEAR(ball.transform().position().y, 1.0f - 9.81f * kStep * kStep, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, -9.81f * kStep, 1e-5f);

    ball.transform().setPosition(Vector3(5, 1, 0));
    EXPECT_NEAR(rb.position().x, 5.0f, 1e-6f) << "seen at once";
    s.steps(1);
    EXPECT_NEAR(rb.position().x, 5.0f, 1e-6f);
    EXPECT_NEAR(ball.transform().position().x, 5.0f, 1e-6f);
    // Two steps of gravity give about -0.39. Had the teleport cleared the velocity, one step would
    // leave only -0.196, which this bound rejects.
    EXPECT_LT(rb.velocity().y, -0.3f) << "a teleport keeps the velocity";
}

TEST(Bodies, KinematicBodyFollowsItsTransformAndItsParentsMoves) {
    test::Scene s;
    SceneObject& rig = s.object("Rig", Vector3(0));
    SceneObject& hand = s.object("Hand", Vector3(0, 1, 0), &rig.transform());
    Rigidbody& rb = s.body(hand, true);
    s.sphere(hand, 0.05f, true);
    s.steps(1);
    EXPECT_NEAR(rb.position().y, 1.0f, 1e-6f) << "gravity leaves a kinematic body alone";

    // Only the parent moves; the hand's local position stays the same. The query right after must
    // find it at its new world position although no step has run.
    rig.transform().setPosition(Vector3(2, 0, 0));
    Collider* found[1];
    EXPECT_EQ(s.physics().overlapSphere(Vector3(2, 1, 0), 0.01f, found), 1) << "seen at once";
    s.steps(1);
    EXPECT_NEAR(rb.position().x, 2.0f, 1e-6f);
    // Setting a transform is a jump, not a motion, so the body gains no velocity from covering 2
    // units.
    EXPECT_EQ(rb.velocity(), Vector3(0.0f));

    rb.movePosition(Vector3(2, 1.5f, 0));
    s.steps(1);
    EXPECT_NEAR(hand.transform().position().y, 1.5f, 1e-6f) << "a move lands on the transform after the step";
}

TEST(Bodies, KinematicBodyPushesDynamicBodies) {
    test::Scene s;
    SceneObject& crate = s.object("Crate", Vector3(0.3f, 0, 0));
    Rigidbody& rb = s.body(crate);
    rb.setUseGravity(false);
    s.box(crate, Vector3(0.2f));
    SceneObject& paddle = s.object("Paddle", Vector3(0, 0, 0));
    Rigidbody& kin = s.body(paddle, true);
    s.box(paddle, Vector3(0.2f));
    for (int i = 1; i <= 20; ++i) {
        // 0.02 per step of 0.02 s is a speed of 1, which the paddle passes on through the contact.
        // The faces start 0.1 apart, so they meet after about five steps.
        kin.movePosition(Vector3(0.02f * static_cast<float>(i), 0, 0));
        s.steps(1);
    }
    // The paddle ends at 0.4 with its face at 0.5, which puts the centre of a crate pushed ahead
    // of it near 0.6 or beyond; the bound leaves room for the solver.
    EXPECT_GT(crate.transform().position().x, 0.45f);
    EXPECT_GT(rb.velocity().x, 0.5f);
}

TEST(Bodies, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step, from 10 along x on a body of mass 2
    };
    // Force and Acceleration act over the step and so are multiplied by it: 0.1 and 0.2. Impulse
    // and VelocityChange act in full at once: 5 and 10. The mass of 2 divides only Force and
    // Impulse.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        test::Scene s;
        SceneObject& o = s.object("Body", Vector3(0));
        Rigidbody& rb = s.body(o);
        rb.setMass(2.0f);
        rb.setUseGravity(false);
        rb.setAngularDrag(0.0f);
        s.box(o, Vector3(0.1f));
        rb.addForce(Vector3(10, 0, 0), c.mode);
        s.steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f);
        // Nothing is added before this step, so a force kept from the first one would show up as a
        // second gain in speed.
        s.steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << "forces last one step";
    }
}

TEST(Bodies, DragGravityFlagAndAngularCap) {
    test::Scene s;
    SceneObject& o = s.object("Body", Vector3(0));
    Rigidbody& rb = s.body(o);
    s.box(o, Vector3(0.1f));
    rb.setUseGravity(false);
    rb.setDrag(1.0f);
    rb.setAngularDrag(0.0f);
    rb.setVelocity(Vector3(10, 0, 0));
    rb.setAngularVelocity(Vector3(0, 100, 0));
    // The cap is applied as the value is set, before any step runs.
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 7.0f, 1e-4f) << "capped at 7 rad/s by default";
    s.steps(1);
    // Drag divides by 1 + drag * step: 10 / 1.02 = 9.8039. Multiplying by 1 - drag * step would
    // give 9.8, far enough away for the tolerance to tell them apart.
    EXPECT_NEAR(rb.velocity().x, 10.0f / (1.0f + 1.0f * kStep), 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
    rb.setMaxAngularVelocity(50.0f);
    // Set again because the earlier 100 was already cut to 7; raising the cap does not bring it
    // back.
    rb.setAngularVelocity(Vector3(0, 100, 0));
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 50.0f, 1e-3f);

    rb.setMass(-1.0f);
    EXPECT_EQ(rb.mass(), 1.0f) << "a mass of 0 or less is refused";
    rb.setKinematic(true);
    EXPECT_EQ(rb.velocity(), Vector3(0.0f));
}

TEST(Bodies, ContinuousCollisionStopsAFastSmallBodyAtAThinWall) {
    struct Case {
        const char* name;
        CollisionDetectionMode mode;
        bool compound;  // a piece of two segments rather than one sphere
        bool passes;
    };
    const Case cases[] = {
        {"discrete", CollisionDetectionMode::Discrete, false, true},
        {"continuous", CollisionDetectionMode::Continuous, false, false},
        {"discrete piece", CollisionDetectionMode::Discrete, true, true},
        {"continuous piece", CollisionDetectionMode::Continuous, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Scene s;
        SceneObject& wall = s.object("Wall", Vector3(0.5f, 0, 0));
        s.box(wall, Vector3(0.02f, 1, 1));
        SceneObject& bullet = s.object("Bullet", Vector3(0));
        Rigidbody& rb = s.body(bullet);
        rb.setUseGravity(false);
        // The mode is chosen before the body has a collider, so it has to hold for shapes added
        // later, the child segment included.
        rb.setCollisionDetectionMode(c.mode);
        s.sphere(bullet, 0.01f);
        if (c.compound) s.box(s.object("Segment", Vector3(0, 0.02f, 0), &bullet.transform()), Vector3(0.02f));
        // 60 * 0.02 = 1.2 units per step, while the wall fills only 0.49 to 0.51. A discrete body
        // goes from 0 to 1.2 and never overlaps it; a continuous one has to be stopped on the way.
        rb.setVelocity(Vector3(60, 0, 0));
        s.steps(3);
        EXPECT_EQ(bullet.transform().position().x > 0.5f, c.passes);
    }
}

TEST(Bodies, SweepTestFindsWhatTheBodyWouldHitButNotItself) {
    test::Scene s;
    SceneObject& wall = s.object("Wall", Vector3(0, 0, 1));
    s.box(wall, Vector3(2, 2, 0.2f));
    SceneObject& tip = s.object("Tip", Vector3(0));
    Rigidbody& rb = s.body(tip, true);
    s.sphere(tip, 0.05f, true);
    SceneObject& cap = s.object("Cap", Vector3(0), &tip.transform());
    // This box surrounds the point where the sweep starts, so a sweep that did not leave out the
    // body's own colliders would report a hit at once.
    s.box(cap, Vector3(0.1f));
    RaycastHit hit;
    ASSERT_TRUE(rb.sweepTest(Vector3(0, 0, 1), hit, 2.0f));
    EXPECT_EQ(&hit.collider->object(), &wall);
    EXPECT_NEAR(hit.distance, 0.85f, 2e-3f);  // the box leads: its face is 0.05 ahead
    // The gap is 0.85, so a sweep of 0.5 ends short of the wall.
    EXPECT_FALSE(rb.sweepTest(Vector3(0, 0, 1), hit, 0.5f));
}

TEST(Bodies, InterpolationShowsThePoseBetweenTheLastTwoSteps) {
    test::Scene s;
    SceneObject& o = s.object("Body", Vector3(0));
    Rigidbody& rb = s.body(o);
    rb.setUseGravity(false);
    rb.setInterpolation(RigidbodyInterpolation::Interpolate);
    s.box(o, Vector3(0.1f));
    rb.setVelocity(Vector3(1, 0, 0));
    s.world.step(0.03f);  // one step (to x = 0.02), half a step left over
    EXPECT_NEAR(rb.position().x, 0.02f, 1e-5f);
    // 0.01 s left over is half a step, so the transform shows the pose halfway between 0 and 0.02.
    // The body itself already reports the full step.
    EXPECT_NEAR(o.transform().position().x, 0.01f, 1e-5f);
    s.world.step(0.01f);  // second step, nothing left over
    EXPECT_NEAR(rb.position().x, 0.04f, 1e-5f);
    // With nothing left over the blend sits at its older end, so the shown pose trails the body by
    // one step.
    EXPECT_NEAR(o.transform().position().x, 0.02f, 1e-5f);
}

TEST(Bodies, InterpolatedBodiesMovedInAFrameWithoutAStepStayWhereTheyWerePut) {
    // Frames shorter than a step, as at a slowed time scale: the pose shown between steps
    // must not undo moves the game made since the last one.
    test::Scene s;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 3; ++i) {
        // All three start in the same spot, so a pose wrongly put back would bring them together
        // again and into contact.
        SceneObject& o = s.object("Piece", Vector3(0));
        Rigidbody& rb = s.body(o);
        rb.setUseGravity(false);
        rb.setInterpolation(RigidbodyInterpolation::Interpolate);
        s.box(o, Vector3(0.1f));
        bodies.push_back(&rb);
    }
    s.world.step(0.02f);
    s.world.clock().setTimeScale(0.5f);
    // The move has to replace both poses used for blending. If the older one stayed, the next
    // frame would draw the piece back towards the origin.
    for (int i = 0; i < 3; ++i) bodies[i]->transform().setPosition(Vector3(0, 0, 5.0f * (i + 1)));
    s.world.step(0.01f);  // half a step of game time: no step
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bodies[i]->transform().position().z, 5.0f * (i + 1), 1e-5f);
        EXPECT_NEAR(bodies[i]->position().z, 5.0f * (i + 1), 1e-5f);
    }
    for (Rigidbody* rb : bodies) rb->setVelocity(Vector3(3, 0, 0));
    // At half scale this frame adds 0.03 s of game time to the 0.005 s of the frame before. That
    // makes 0.035 s, enough for exactly one step, so x becomes 3 * 0.02 = 0.06.
    s.world.step(0.06f);  // on to the next step, 0.02 s after the last
    for (Rigidbody* rb : bodies) {
        EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f) << "apart, nothing slows them";
        // The body's position is checked rather than the transform's, which may lie between two
        // steps here.
        EXPECT_NEAR(rb->position().x, 0.06f, 1e-5f);
    }
}

}  // namespace
