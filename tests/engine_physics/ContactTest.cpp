// Contact callbacks: trigger enter/stay/exit, collisions with their records, exits when
// a collider goes away, the layer matrix, and who receives the calls.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace engine;
using test::Journal;

namespace {

// A kinematic hand with a trigger sphere, moved by its transform each physics step.
struct Hand : Behaviour {
    // World-space distance added on each physics step; at zero the hand stays where it is.
    Vector3 stepBy{0.0f};
    void onPhysicsStep() override { transform().setPosition(transform().position() + stepBy); }
};

TEST(Contacts, TriggerEntersStaysEveryStepAndExitsInOrderAcrossStepsOfOneFrame) {
    test::Scene s;
    SceneObject& cell = s.object("Cell", Vector3(0));
    s.box(cell, Vector3(0.1f), true);
    s.log(cell, "cell");
    // The pair touches while the centres are less than 0.05 + 0.05 = 0.1 apart. This start keeps
    // each later position at least 0.01 away from that border, so rounding cannot shift an enter
    // or exit to another step.
    SceneObject& hand = s.object("Hand", Vector3(-0.19f, 0, 0));
    s.body(hand, true);
    s.sphere(hand, 0.05f, true);
    s.log(hand, "hand").noteSteps = true;
    hand.addComponent<Hand>().stepBy = Vector3(0.06f, 0, 0);

    // Two fixed steps per frame: the hand is at -0.13, -0.07 | -0.01, 0.05 | 0.11, 0.17.
    s.world.step(0.04f);
    // -0.13 is out of reach and -0.07 is within it, so the enter comes on the second step. The
    // first stay follows in that same step, not in the next one.
    EXPECT_EQ(s.take(), (Journal{"hand:step", "hand:step", "cell:enter:Hand", "hand:enter:Cell", "cell:stay:Hand",
                                 "hand:stay:Cell"}));
    s.world.step(0.04f);
    // Contacts are reported after each fixed step, not once per frame, which is why the stays
    // stand between the two step lines.
    EXPECT_EQ(s.take(), (Journal{"hand:step", "cell:stay:Hand", "hand:stay:Cell", "hand:step", "cell:stay:Hand",
                                 "hand:stay:Cell"}));
    s.world.step(0.04f);
    // 0.11 is out of reach again. The step that brings the exit sends no stay, and the one after
    // it reports nothing.
    EXPECT_EQ(s.take(), (Journal{"hand:step", "cell:exit:Hand", "hand:exit:Cell", "hand:step"}));
}

TEST(Contacts, TriggerToTriggerAndTriggerThroughStaticBoxBothReport) {
    test::Scene s;
    SceneObject& wall = s.object("Wall", Vector3(0));
    // A solid box, yet the hand passes through it: the hand's sphere is a trigger, and one trigger
    // in a pair is enough to turn the contact into trigger calls.
    s.box(wall, Vector3(0.1f, 1, 1));
    SceneObject& cell = s.object("Cell", Vector3(0.3f, 0, 0));
    s.box(cell, Vector3(0.1f), true);
    SceneObject& hand = s.object("Hand", Vector3(-0.2f, 0, 0));
    s.body(hand, true);
    s.sphere(hand, 0.02f, true);
    s.log(hand, "hand");
    Journal entered;
    for (int i = 0; i < 14; ++i) {
        // Fourteen stops from -0.2 to 0.45. The wall is touched within 0.07 of 0 and the cell
        // within 0.07 of 0.3, so some stops in between touch neither and the first exit comes
        // before the second enter.
        hand.transform().setPosition(Vector3(-0.2f + 0.05f * static_cast<float>(i), 0, 0));
        s.steps(1);
        // Stays are dropped because one comes for every step of contact; the order of enters and
        // exits is what is compared.
        for (const std::string& line : s.take())
            if (line.find(":stay:") == std::string::npos) entered.push_back(line);
    }
    EXPECT_EQ(entered, (Journal{"hand:enter:Wall", "hand:exit:Wall", "hand:enter:Cell", "hand:exit:Cell"}));
}

TEST(Contacts, StaticTriggersDoNotReportEachOther) {
    test::Scene s;
    SceneObject& a = s.object("A", Vector3(0));
    s.box(a, Vector3(1), true);
    s.log(a, "a");
    SceneObject& b = s.object("B", Vector3(0.2f, 0, 0));
    // The boxes overlap by 0.8, but neither object has a body, so no call is made although one of
    // the two is a trigger.
    s.box(b, Vector3(1));
    s.steps(3);
    EXPECT_TRUE(s.take().empty());
}

TEST(Contacts, CollisionReportsContactsRelativeVelocityAndTheOtherBody) {
    test::Scene s;
    SceneObject& floor = s.object("Floor", Vector3(0, -0.5f, 0));
    s.box(floor, Vector3(4, 1, 4));
    auto& floorLog = s.log(floor, "floor");
    SceneObject& crate = s.object("Crate", Vector3(0, 0.3f, 0));
    Rigidbody& rb = s.body(crate);
    s.box(crate, Vector3(0.2f));
    auto& crateLog = s.log(crate, "crate");
    s.steps(50);
    // One line for each side although the crate lies on the floor for most of the 50 steps: a
    // lasting collision is not entered again.
    EXPECT_EQ(s.take(), (Journal{"floor:hit:Crate", "crate:hit:Floor"}));

    const Collision& c = crateLog.lastEnter;
    // Null because the floor has no body; a handler must test this before using it. The collider
    // is set even so.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(&c.collider->object(), &floor);
    ASSERT_GT(c.contactCount, 0);
    // The normal points from the other collider to the receiver, so the same contact reads +1 in
    // the crate's record and -1 in the floor's.
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.01f);
    // A fall of 0.2 ends at about sqrt(2 * 9.81 * 0.2) = 1.98. The record has to hold the speed
    // from before the impact, since the solver has stopped the crate afterwards.
    EXPECT_LT(c.relativeVelocity.y, -1.0f);  // the crate was falling onto the floor
    EXPECT_EQ(floorLog.lastEnter.rigidbody, &rb);
    EXPECT_NEAR(floorLog.lastEnter.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(crate.transform().position().y, 0.1f, 0.01f);

    // Lifting the crate off ends the collision.
    crate.transform().setPosition(Vector3(0, 2, 0));
    s.steps(1);
    EXPECT_EQ(s.take(), (Journal{"floor:left:Crate", "crate:left:Floor"}));
}

TEST(Contacts, RestingBodyEntersOnceAndNeverFlickers) {
    test::Scene s;
    SceneObject& floor = s.object("Floor", Vector3(0, -0.5f, 0));
    s.box(floor, Vector3(10, 1, 10));
    SceneObject& crate = s.object("Crate", Vector3(0, 0.2f, 0));
    s.body(crate);
    s.box(crate, Vector3(0.03f));
    s.log(crate, "crate");
    // Six seconds, nearly all of them at rest. A contact that was lost and found again by tiny
    // movements would add further left and hit lines.
    s.steps(300);
    EXPECT_EQ(s.take(), (Journal{"crate:hit:Floor"}));
}

TEST(Contacts, ChildCollidersFormTheBodyAndCallBothTheirObjectAndTheBodyObject) {
    test::Scene s;
    SceneObject& floor = s.object("Floor", Vector3(0, -0.5f, 0));
    s.box(floor, Vector3(4, 1, 4));
    SceneObject& piece = s.object("Piece", Vector3(0, 0.5f, 0));
    s.body(piece);
    s.log(piece, "piece");
    SceneObject& left = s.object("Left", Vector3(-0.1f, 0.5f, 0), &piece.transform());
    s.box(left, Vector3(0.1f));
    s.log(left, "left");
    // 0.1 higher than the left segment, so the two land one after the other and the order of the
    // calls is fixed.
    SceneObject& right = s.object("Right", Vector3(0.1f, 0.6f, 0), &piece.transform());
    s.box(right, Vector3(0.1f));
    s.log(right, "right");
    s.steps(60);
    Journal j = s.take();
    // The low segment lands first; the piece then tips onto its high one.
    ASSERT_GE(j.size(), 4u);
    // Only the first four lines are compared, as the piece may rock and add more. Within each
    // landing the collider's own object is called before the object with the body.
    j.resize(4);
    EXPECT_EQ(j, (Journal{"left:hit:Floor", "piece:hit:Floor", "right:hit:Floor", "piece:hit:Floor"}));
    // Both rest on the floor, none through it.
    EXPECT_GT(left.transform().position().y, 0.04f);
    // A box of 0.1 resting on the floor has its centre at 0.05 or higher; the bound allows 0.01
    // for sinking in.
    EXPECT_GT(right.transform().position().y, 0.04f);
}

TEST(Contacts, DisablingAColliderOrDeactivatingItsObjectEndsItsContactsWithExits) {
    struct Case {
        const char* name;
        void (*end)(SceneObject& hand);
        Journal expected;
    };
    const Case cases[] = {
        {"collider disabled", [](SceneObject& h) { h.getComponent<SphereCollider>()->setEnabled(false); },
         {"cell:exit:Hand", "hand:exit:Cell"}},
        // An inactive object's behaviours get no calls; the other side still hears of it.
        {"object deactivated", [](SceneObject& h) { h.setActive(false); }, {"cell:exit:Hand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Scene s;
        SceneObject& cell = s.object("Cell", Vector3(0));
        s.box(cell, Vector3(0.1f), true);
        s.log(cell, "cell");
        SceneObject& hand = s.object("Hand", Vector3(0));
        s.body(hand, true);
        s.sphere(hand, 0.05f, true);
        s.log(hand, "hand");
        s.steps(2);
        // Throws away the enters and stays so far, leaving only what ending the contact causes.
        s.take();
        c.end(hand);
        EXPECT_EQ(s.take(), c.expected);  // at once, inside the call
        s.steps(2);
        // The exits must not come a second time when the next steps find the pair gone.
        EXPECT_TRUE(s.take().empty());
    }
}

TEST(Contacts, ACallbackThatEndsAContactLetsTheOtherSideHearTheEnterBeforeTheExit) {
    // A button that hides itself when touched, and one that only turns its collider off.
    struct HidesOnTouch : Behaviour {
        bool hideObject = true;
        // Runs inside the enter callback, so the contact ends while its enter is still being
        // handed out. The exit has to wait until the hand has had its enter.
        void end() {
            if (hideObject) object().setActive(false);
            else getComponent<BoxCollider>()->setEnabled(false);
        }
        void onTriggerEnter(Collider&) override { end(); }
        void onCollisionEnter(const Collision&) override { end(); }
    };
    struct Case {
        const char* name;
        bool trigger;
        bool hideObject;
        Journal expected;
    };
    const Case cases[] = {
        {"trigger, object hidden", true, true, {"hand:enter:Button", "hand:exit:Button"}},
        {"trigger, collider disabled", true, false, {"hand:enter:Button", "hand:exit:Button"}},
        {"collision, collider disabled", false, false, {"hand:hit:Button", "hand:left:Button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Scene s;
        SceneObject& button = s.object("Button", Vector3(0));
        s.box(button, Vector3(0.1f), c.trigger);
        button.addComponent<HidesOnTouch>().hideObject = c.hideObject;
        // Contact begins at a distance of 0.1. At speed 2 the hand drops 0.04 per step, from 0.12
        // to 0.08, so it touches in the first step.
        SceneObject& hand = s.object("Hand", Vector3(0, 0.12f, 0));
        Rigidbody& rb = s.body(hand);
        rb.setUseGravity(false);
        rb.setVelocity(Vector3(0, -2.0f, 0));
        s.sphere(hand, 0.05f, c.trigger);
        s.log(hand, "hand");
        s.steps(4);
        // No stay is expected, although a trigger normally sends one in the same step as the
        // enter: the contact is already over by then.
        EXPECT_EQ(s.take(), c.expected) << "every enter the hand hears is followed by its exit";
    }
}

TEST(Contacts, DisablingAChildColliderTakesItOutOfItsBody) {
    test::Scene s;
    SceneObject& floor = s.object("Floor", Vector3(0, -0.5f, 0));
    s.box(floor, Vector3(4, 1, 4));
    SceneObject& piece = s.object("Piece", Vector3(0, 0.3f, 0));
    s.body(piece);
    s.log(piece, "piece");
    SceneObject& foot = s.object("Foot", Vector3(0, 0.1f, 0), &piece.transform());
    // Spans 0 to 0.2 in height, so the piece starts out standing on the floor, with the top box
    // directly above from 0.2 to 0.4.
    BoxCollider& footBox = s.box(foot, Vector3(0.2f));
    s.box(s.object("Top", Vector3(0, 0.3f, 0), &piece.transform()), Vector3(0.2f));
    s.steps(60);
    EXPECT_EQ(s.take(), (Journal{"piece:hit:Floor"}));
    EXPECT_NEAR(foot.transform().position().y, 0.1f, 0.01f);
    footBox.setEnabled(false);
    // Read before any step: the exit is delivered inside setEnabled, and to the object with the
    // body, whose other box is still active.
    EXPECT_EQ(s.take(), (Journal{"piece:left:Floor"}));
    s.steps(60);
    // Resting on its top segment now, 0.2 lower.
    EXPECT_EQ(s.take(), (Journal{"piece:hit:Floor"}));
    EXPECT_NEAR(foot.transform().position().y, -0.1f, 0.01f);
    // Two places, so that the disabled foot would raise the count to 2 if the query still saw it.
    Collider* found[2];
    ASSERT_EQ(s.physics().overlapSphere(foot.transform().position(), 0.01f, found), 1);
    EXPECT_EQ(&found[0]->object(), &floor) << "the foot, inside the floor now, is not found";
}

TEST(Contacts, LayerMatrixKeepsIgnoredLayersApart) {
    test::Scene s;
    s.physics().ignoreLayerCollision(3, 4);
    // Set as (3, 4) and read as (4, 3): the order of the layers does not matter, and layer 3 still
    // collides with itself.
    EXPECT_TRUE(s.physics().getIgnoreLayerCollision(4, 3));
    EXPECT_FALSE(s.physics().getIgnoreLayerCollision(3, 3));
    SceneObject& floor = s.object("Floor", Vector3(0, -0.5f, 0));
    floor.setLayer(3);
    s.box(floor, Vector3(4, 1, 4));
    SceneObject& ghost = s.object("Ghost", Vector3(0, 0.2f, 0));
    ghost.setLayer(4);
    s.body(ghost);
    s.box(ghost, Vector3(0.2f));
    s.log(ghost, "ghost");
    SceneObject& crate = s.object("Crate", Vector3(1, 0.2f, 0));
    crate.setLayer(5);
    s.body(crate);
    s.box(crate, Vector3(0.2f));
    s.steps(30);
    // Only the ghost is logged: a pair on ignored layers neither collides nor sends calls.
    EXPECT_TRUE(s.take().empty());
    // 30 steps are 0.6 s of free fall, about 1.8 units, far past this bound.
    EXPECT_LT(ghost.transform().position().y, -0.5f);     // fell through the floor
    EXPECT_NEAR(crate.transform().position().y, 0.1f, 0.01f);  // rests on it

    // Moving the crate's object onto an ignored layer drops it through as well.
    crate.setLayer(4);
    s.steps(30);
    // The crate was already resting on the floor, so the layer change has to break a standing
    // contact and not merely prevent new ones.
    EXPECT_LT(crate.transform().position().y, -0.5f);
}

}  // namespace
