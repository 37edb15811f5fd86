// Joints: fixed and spring, to the world or to another body, and breaking.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Ref.h"
#include "engine/physics/Joint.h"

using namespace engine;

namespace {

// The weight of 9.81 N lies between the limits: an infinite or 20 N limit holds, and a 5 N limit
// gives way. The journal is compared as a whole, so a break must be reported exactly once and an
// intact joint must report nothing.
TEST(Joints, FixedJointHoldsABodyAndBreaksPastItsForceWithTheBreakEvent) {
    struct Case {
        float breakForce;
        bool breaks;
    };
    for (const Case& c : {Case{Physics::kInfinity, false}, Case{20.0f, false}, Case{5.0f, true}}) {
        SCOPED_TRACE(c.breakForce);
        test::Scene s;
        SceneObject& o = s.object("Lamp", Vector3(0, 1, 0));
        s.body(o);  // mass 1: gravity pulls with 9.81 N
        s.box(o, Vector3(0.1f));
        auto& log = s.log(o, "lamp");
        FixedJoint& joint = o.addComponent<FixedJoint>();
        joint.setBreakForce(c.breakForce);
        // A break destroys the component, so the outcome is read through this handle. The plain
        // reference `joint` must not be used after the steps.
        Ref<FixedJoint> handle(joint);
        s.steps(10);
        if (c.breaks) {
            EXPECT_EQ(s.take(), (test::Journal{"lamp:break"}));
            // The callback reports the limit that was passed, 5.0, and not the load of 9.81 N that
            // passed it.
            EXPECT_EQ(log.lastBreakForce, 5.0f);
            EXPECT_FALSE(handle) << "a broken joint is destroyed";
            // Ten steps of 0.02 s are 0.2 s, in which a free body falls about 0.2 m. That leaves
            // time for the joint to give way first and still drop more than 0.05 m.
            EXPECT_LT(o.transform().position().y, 0.95f);
        } else {
            EXPECT_TRUE(s.take().empty());
            EXPECT_TRUE(handle);
            EXPECT_NEAR(o.transform().position().y, 1.0f, 0.01f);
        }
    }
}

TEST(Joints, FixedJointBreaksPastItsTorque) {
    // Held 0.5 off centre, the weight twists the joint with about 4.9 N·m.
    struct Case {
        float breakTorque;
        bool breaks;
    };
    for (const Case& c : {Case{50.0f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.breakTorque);
        test::Scene s;
        SceneObject& o = s.object("Sign", Vector3(0.5f, 1, 0));
        s.body(o);
        s.box(o, Vector3(0.1f));
        s.log(o, "sign");
        FixedJoint& joint = o.addComponent<FixedJoint>();
        // The anchor is in the body's local space: the body is at x = 0.5, so -0.5 puts the pivot
        // at x = 0. The weight then acts on a lever of 0.5 m, which gives the 4.9 N·m that lies
        // between the two limits.
        joint.setAnchor(Vector3(-0.5f, 0, 0));
        joint.setBreakTorque(c.breakTorque);
        s.steps(10);
        EXPECT_EQ(s.take(), c.breaks ? test::Journal{"sign:break"} : test::Journal{});
    }
}

TEST(Joints, DestroyingAJointLetsGoAtTheNextStep) {
    test::Scene s;
    SceneObject& o = s.object("Lamp", Vector3(0, 1, 0));
    s.body(o);
    s.box(o, Vector3(0.1f));
    FixedJoint& joint = o.addComponent<FixedJoint>();
    s.steps(5);
    joint.destroy();
    // Calling `steps(5)` here would run five frames, and the joint would already be gone after the
    // first. In a single long frame the body can only fall if the joint lets go before its
    // component is destroyed.
    s.world.step(0.1f);  // five steps in one frame, before the end-of-frame destruction
    EXPECT_LT(o.transform().position().y, 0.99f);
}

TEST(Joints, FixedJointCarriesABodyWithItsConnectedBody) {
    test::Scene s;
    SceneObject& hand = s.object("Hand", Vector3(0, 1, 0));
    Rigidbody& handBody = s.body(hand, true);
    SceneObject& piece = s.object("Piece", Vector3(0.1f, 1, 0));
    s.body(piece);
    s.box(piece, Vector3(0.05f));
    FixedJoint& joint = piece.addComponent<FixedJoint>();
    // This places the pivot at the hand, which is (-0.1, 0, 0) as seen from the piece.
    joint.setAnchor(piece.transform().inverseTransformPoint(hand.transform().position()));
    joint.setConnectedBody(&handBody);
    for (int i = 1; i <= 30; ++i) {
        hand.transform().setPosition(Vector3(0.01f * static_cast<float>(i), 1, 0));
        s.steps(1);
    }
    // The hand ends at 0.3 and the piece keeps its offset of 0.1. The tolerance of 0.02 allows a
    // lag of two steps, since the hand moves 0.01 per step.
    EXPECT_NEAR(piece.transform().position().x, 0.4f, 0.02f);
    EXPECT_NEAR(piece.transform().position().y, 1.0f, 0.01f);
}

TEST(Joints, SpringJointSettlesWhereTheSpringCarriesTheWeight) {
    test::Scene s;
    SceneObject& o = s.object("Weight", Vector3(0, 1, 0));
    s.body(o);
    s.sphere(o, 0.05f);
    SpringJoint& spring = o.addComponent<SpringJoint>();
    spring.setSpring(100.0f);
    spring.setDamper(5.0f);
    s.steps(300);
    // At rest the spring force equals the weight: 100 times the stretch is 9.81, so the body hangs
    // 0.0981 below its start, at about 0.902. The 300 steps give it 6 s for the swing to die out.
    EXPECT_NEAR(o.transform().position().y, 1.0f - 9.81f / 100.0f, 0.01f);
}

TEST(Joints, JointWithoutABodyOnItsObjectDoesNothingAndSaysSo) {
    test::Scene s;
    SceneObject& o = s.object("Loose", Vector3(0));
    // The capture has to exist before the joint is added, because the warning is expected at once,
    // before any step has run.
    log::Capture capture;
    o.addComponent<FixedJoint>();
    EXPECT_TRUE(capture.contains(log::Level::Warning, "[FixedJoint] needs a Rigidbody"));
    s.steps(1);
}

}  // namespace
