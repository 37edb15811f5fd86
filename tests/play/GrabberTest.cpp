// Grabbing with controllers: hover by contact in every physics step, hover-offs before
// clicks, one click down per press, hand-over between hands, throws, focus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GrabWorld.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

using platform::ControllerControl;

namespace {

// Pieces are placed here and hands are sent to the same point, which puts a grabber inside the
// piece's segment and makes it hover by contact.
const engine::Vector3 kLoose(0.5f, 1.0f, 0.4f);

// Counts what one listener reports. The handlers capture this object's address, so it must stay
// where it is, neither copied nor moved, as long as the listener can still fire.
struct Clicks {
    int down = 0, up = 0, hoverOn = 0, hoverOff = 0;
    explicit Clicks(Tessorin::InteractionListener& l) {
        l.OnClickDown.subscribe([this](const Tessorin::InteractionData&) { ++down; });
        l.OnClickUp.subscribe([this](const Tessorin::InteractionData&) { ++up; });
        l.OnHoverOn.subscribe([this](const Tessorin::InteractionData&) { ++hoverOn; });
        l.OnHoverOff.subscribe([this](const Tessorin::InteractionData&) { ++hoverOff; });
    }
};

// Grabbed by the right hand, handed to the left, thrown by the left moving at `velocity`.
template <class V>
engine::Vector3 GrabHandOverAndThrow(GrabWorld& w, const engine::Vector3& velocity) {
    // The steps are the same for each variant V, so differences in the returned velocity come from
    // the variant alone. The world must be fresh, because the event log is compared as a whole
    // further down.
    PieceView& piece = w.LoosePiece<V>(kLoose);
    w.MoveTo(w.left, kLoose);
    w.MoveTo(w.right, kLoose);
    w.frames(2);
    EXPECT_EQ(piece._cursorInteractions->HoveringGrabberCount(), 2u);  // both hands hover it
    w.Press(w.right, ControllerControl::IndexTrigger);
    w.frame();
    EXPECT_TRUE(piece.IsHeld());
    EXPECT_TRUE(w.right.controller->IsGrabbingPiece());
    // The right trigger is still down here, so the change of holder comes from the left hand's
    // press and not from a release.
    w.Press(w.left, ControllerControl::IndexTrigger);
    w.frame();
    EXPECT_TRUE(w.left.controller->IsGrabbingPiece());
    EXPECT_FALSE(w.right.controller->IsGrabbingPiece());
    w.Release(w.right, ControllerControl::IndexTrigger);  // the hand that lost it lets go: nothing
    w.frame();
    EXPECT_TRUE(piece.IsHeld());
    // A hand-over shows as two grabs in a row. No release is logged for the right hand, neither
    // when it loses the piece nor when its trigger comes up.
    EXPECT_EQ(w.events, (std::vector<std::string>{"grab right", "grab left"}));
    // Carry it with the left hand at a steady velocity, let go while moving.
    engine::Vector3 at = kLoose;
    // Eight frames of steady motion give the hand a velocity to measure. At 0.8 m/s each frame
    // moves it about 0.0133 m, some 0.107 m in all.
    for (int i = 0; i < 8; ++i) {
        at += velocity * GrabWorld::kDt;
        w.MoveTo(w.left, at);
        // The trigger comes up after the last move but before the frame that processes both, so
        // the hand is still moving when the release is seen. A release one frame later would come
        // from a hand at rest.
        if (i == 7) w.Release(w.left, ControllerControl::IndexTrigger);
        w.frame();
    }
    EXPECT_FALSE(piece.IsHeld());
    EXPECT_FALSE(w.left.controller->IsGrabbingPiece());
    EXPECT_EQ(w.events.back(), "release left");
    w.frames(2);  // the throw lands in the physics step after the release
    return piece.rigidBody->velocity();
}

}  // namespace

TEST(Grabbers, EachVariantTakesAPieceHandsItOverAndLetsItGoThrownOrNot) {
    const engine::Vector3 hand(0.8f, 0.0f, 0.0f);
    struct Case {
        const char* variant;
        // Each instantiation of the template has this same signature, which lets one table hold
        // all the variants as plain function pointers.
        engine::Vector3 (*run)(GrabWorld&, const engine::Vector3&);
        bool carriesTheHandsVelocity;
    } cases[] = {
        {"fixed joint", GrabHandOverAndThrow<GrabActionFixedJoint>, true},
        {"spring joint", GrabHandOverAndThrow<GrabActionSpringJoint>, true},
        {"static", GrabHandOverAndThrow<GrabActionStatic>, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // A new world for each variant keeps held pieces, pressed triggers and logged events from
        // leaking into the next case.
        GrabWorld w;
        const engine::Vector3 v = c.run(w, hand);
        // The distance between the two vectors is checked, so direction counts as well as speed.
        // The static variant has to end below 0.4 m/s, half of the hand's 0.8.
        if (c.carriesTheHandsVelocity) EXPECT_NEAR(engine::distance(v, hand), 0.0f, 0.05f) << v.x;
        else EXPECT_LT(engine::magnitude(v), 0.5f * engine::magnitude(hand)) << v.x;
    }
}

TEST(Grabbers, TheForceVariantPullsAnObjectAfterTheHandAndLetsGoWhenTheHandGetsTooFar) {
    GrabWorld w;
    // A plain grabbable box: the piece view would carry a piece along with the hand itself.
    engine::SceneObject& box = w.world.createObject("Box");
    // Kept inactive until the fields below are assigned, so that the components start with their
    // listener, body and interaction point in place.
    box.setActive(false);
    engine::Rigidbody& body = box.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    // The mass has to be known before the box is activated, since the velocity factor checked
    // below derives from it: 30000 / 100 = 300.
    body.setMass(100.0f);
    box.addComponent<engine::BoxCollider>().setSize(engine::Vector3(0.03f));
    auto& listener = box.addComponent<Tessorin::CursorInteractions>();
    GrabActionForce& grab = box.addComponent<GrabActionForce>();
    grab._cursorInteractions = &listener;
    grab._rigidBody = &body;
    grab._interactionPoint = &box.createChild("Point").transform();
    // Only releases are logged in this test, which is why the final list has no grab in it.
    grab.OnRelease.subscribe([&](const Tessorin::InteractionData& d) { w.events.push_back(GrabWorld::Named("release", d)); });
    box.transform().setPosition(kLoose);
    box.setActive(true);
    EXPECT_FLOAT_EQ(grab.velocityFactor, 300.0f);  // 30000 over the mass

    w.MoveTo(w.right, kLoose);
    w.frame();
    w.Press(w.right, ControllerControl::IndexTrigger);
    w.frame();
    ASSERT_TRUE(grab.IsGrabbed());
    const engine::Vector3 hand = kLoose + engine::Vector3(0.05f, 0, 0);
    w.MoveTo(w.right, hand);
    // One second of game time for the pull to bring the box over the 5 cm to the hand. It must end
    // within 5 mm.
    w.frames(60);
    EXPECT_TRUE(grab.IsGrabbed());
    EXPECT_LT(engine::distance(box.transform().position(), hand), 0.005f);
    // The trigger stays pressed during this half-metre jump, so the release that follows can only
    // come from the distance.
    w.MoveTo(w.right, hand + engine::Vector3(0.5f, 0, 0));
    w.frames(2);
    EXPECT_FALSE(grab.IsGrabbed());
    EXPECT_FALSE(w.right.controller->IsGrabbingPiece());
    EXPECT_EQ(w.events, std::vector<std::string>{"release right"});
}

TEST(Grabbers, TriggerAndGripDownTogetherClickOnceAndTheGripAloneWorksTheSame) {
    GrabWorld w;
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(kLoose);
    Clicks clicks(*piece._cursorInteractions);
    w.MoveTo(w.right, kLoose);
    w.frame();
    w.Press(w.right, ControllerControl::IndexTrigger);
    // Both presses are made before a frame runs, so the grabber meets two buttons going down at
    // once and must still report a single click.
    w.Press(w.right, ControllerControl::HandTrigger);
    w.frames(2);
    EXPECT_EQ(clicks.down, 1);
    EXPECT_TRUE(piece.IsHeld());
    w.Release(w.right, ControllerControl::HandTrigger);  // not the button that grabbed
    w.frame();
    EXPECT_TRUE(piece.IsHeld());
    // The trigger is the button that took the piece, so this release ends the hold and gives the
    // only click up so far.
    w.Release(w.right, ControllerControl::IndexTrigger);
    w.frame();
    EXPECT_FALSE(piece.IsHeld());
    EXPECT_EQ(clicks.up, 1);

    // Both buttons are up again by now. The grip must go through the whole cycle by itself, taking
    // each count from 1 to 2.
    w.Press(w.right, ControllerControl::HandTrigger);
    w.frame();
    EXPECT_TRUE(piece.IsHeld());
    w.Release(w.right, ControllerControl::HandTrigger);
    w.frame();
    EXPECT_FALSE(piece.IsHeld());
    EXPECT_EQ(clicks.down, 2);
    EXPECT_EQ(clicks.up, 2);
}

TEST(Grabbers, AHoverEndsBeforeTheClicksOfItsFrameAndOnlyOnceWhateverTheSteps) {
    GrabWorld w;
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(kLoose);
    Clicks clicks(*piece._cursorInteractions);
    w.MoveTo(w.right, kLoose);
    w.frame();
    EXPECT_EQ(clicks.hoverOn, 1);
    EXPECT_EQ(w.right.grabber->InteractingCount(), 1u);
    // Away, and the trigger pressed in the same frame, which runs three physics steps.
    w.MoveTo(w.right, kLoose + engine::Vector3(0.3f, 0, 0));
    w.Press(w.right, ControllerControl::IndexTrigger);
    // One long frame of 0.05 s. The hover-off has to be handled before the press, or the trigger
    // would click a piece the hand has already left, and the three steps must not repeat it.
    w.frame(3 * GrabWorld::kDt);
    EXPECT_EQ(clicks.hoverOff, 1);
    EXPECT_EQ(clicks.down, 0);
    EXPECT_FALSE(piece.IsHeld());
    EXPECT_FALSE(w.right.grabber->IsHovering());
    // The trigger is still down during these frames, and the hover that has ended must not be
    // reported again.
    w.frames(2);
    EXPECT_EQ(clicks.hoverOff, 1);
}

TEST(Grabbers, AHandHoldingAPieceNeitherHoversNorClicksAnother) {
    GrabWorld w;
    PieceView& first = w.LoosePiece<GrabActionFixedJoint>(kLoose);
    const engine::Vector3 near = kLoose + engine::Vector3(0, 0.2f, 0);
    PieceView& second = w.LoosePiece<GrabActionFixedJoint>(near);
    // Counts only the second piece, so the hover and click that take the first one do not show up
    // here.
    Clicks clicks(*second._cursorInteractions);
    w.MoveTo(w.right, kLoose);
    w.frame();
    w.Press(w.right, ControllerControl::IndexTrigger);
    w.frame();
    ASSERT_TRUE(first.IsHeld());
    // The second piece is brought to the hand instead of the hand to it, since moving the hand
    // would carry the first piece along.
    second.PositionPiece(w.right.grabber->transform().position());
    w.Release(w.right, ControllerControl::IndexTrigger);
    w.Press(w.left, ControllerControl::IndexTrigger);  // nothing near the left hand
    // Just one frame, the one in which the right hand lets go. The counts below cover that frame
    // and say nothing about later ones.
    w.frames(1);
    EXPECT_EQ(clicks.hoverOn, 0);
    EXPECT_EQ(clicks.down, 0);
}

TEST(Grabbers, LosingFocusDropsHoversAndHoldsButTheHeldPieceGoesOnlyWhenFocusReturns) {
    GrabWorld w;
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(kLoose);
    w.MoveTo(w.right, kLoose);
    w.MoveTo(w.left, kLoose);
    w.frame();
    w.Press(w.right, ControllerControl::IndexTrigger);
    w.frame();
    ASSERT_TRUE(piece.IsHeld());
    // The trigger is still down when focus goes. Hovers must clear in the next frame, while the
    // hold outlasts it.
    w.state.gameState.setHasFocus(false);
    w.frame();
    EXPECT_EQ(piece._cursorInteractions->HoveringGrabberCount(), 0u);
    EXPECT_TRUE(piece.IsHeld());  // the grabber's click up was refused
    // Letting go without focus has no effect on the hold either, so the piece is still held with
    // no button down.
    w.Release(w.right, ControllerControl::IndexTrigger);
    w.frame();
    EXPECT_TRUE(piece.IsHeld());
    // No frame runs between this call and the check: the piece is dropped from inside the setter.
    w.state.gameState.setHasFocus(true);
    EXPECT_FALSE(piece.IsHeld());
    EXPECT_EQ(w.events, (std::vector<std::string>{"grab right", "release right"}));
}

TEST(Grabbers, AControllerThrowNeedsSpeedOrTurnAndIgnoresTrackingFaults) {
    // Just either side of 0.4 m/s, 85 degrees per second and 15 m/s: the hand's measured
    // motion carries float noise.
    struct Case {
        const char* what;
        float speed;        // m/s along x
        float turn;         // degrees per second about y
        // Turning qualifies a throw without adding speed: at 0.2 m/s and 86 degrees per second the
        // piece leaves at 0.2 m/s. At 84 degrees and 0.39 m/s neither limit is reached.
        float thrownSpeed;  // 0: not thrown
    } cases[] = {
        {"slow and barely turning", 0.39f, 84.0f, 0.0f},
        {"fast enough", 0.41f, 0.0f, 0.41f},
        {"turning fast enough", 0.2f, 86.0f, 0.2f},
        {"too fast: capped", 10.0f, 0.0f, 7.0f},
        {"a tracking fault", 15.1f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GrabWorld w;
        PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(kLoose);
        w.MoveTo(w.right, kLoose);
        w.frame();
        w.Press(w.right, ControllerControl::IndexTrigger);
        w.frame();
        ASSERT_TRUE(piece.IsHeld());
        engine::Vector3 at = kLoose;
        engine::Quaternion turn = engine::kIdentity;
        for (int i = 0; i < 8; ++i) {
            at += engine::Vector3(c.speed * GrabWorld::kDt, 0, 0);
            // The turn builds up frame by frame, about 1.43 degrees each at 86 degrees per second,
            // so the hand has a steady turning rate when it lets go.
            turn = engine::angleAxis(c.turn * GrabWorld::kDt, engine::Vector3(0, 1, 0)) * turn;
            w.right.point->setRotation(turn);
            w.MoveTo(w.right, at);
            if (i == 7) w.Release(w.right, ControllerControl::IndexTrigger);  // let go while moving
            w.frame();
        }
        w.frame();
        const float speed = engine::magnitude(piece.rigidBody->velocity());
        // The tolerance grows with the speed: 0.15 m/s for the capped 7 m/s, 0.014 m/s for 0.2
        // m/s. A piece that is not thrown may keep a little motion, but less than 0.1 m/s.
        if (c.thrownSpeed > 0) EXPECT_NEAR(speed, c.thrownSpeed, 0.02f * c.thrownSpeed + 0.01f);
        else EXPECT_LT(speed, 0.1f);
    }
}

#include "core/facades/ISoundEffects.h"

namespace {

// Keeps the position of each grab sound and ignores the other sounds, so the size of the list is
// the number of grabs heard.
struct SoundLog : ISoundEffects {
    std::vector<engine::Vector3> grabs;
    void PlaySnapOnGridTap(const engine::Vector3&) override {}
    void PlayGrabPiece(const engine::Vector3& at) override { grabs.push_back(at); }
    void PlayGridPop(const engine::Vector3&) override {}
    void PlayCollision(const engine::Vector3&, float) override {}
    void PlayHoverTap(const engine::Vector3&) override {}
    void PlayClickTap(const engine::Vector3&) override {}
    void Play(AudioClipName, const EffectOptions&) override {}
};

}  // namespace

TEST(Grabbers, HandTrackingTurningOnLetsGoOfTheHeldPieceAndLeavesNoGrabberHoveringIt) {
    GrabWorld w;
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(kLoose);
    w.MoveTo(w.right, kLoose);
    w.frame();
    w.Press(w.right, ControllerControl::IndexTrigger);
    w.frame();
    ASSERT_TRUE(piece.IsHeld());
    // The trigger is never released in this test, so the drop has to come from the switch to
    // tracked hands.
    w.platform->useHands();
    w.frame();
    EXPECT_FALSE(piece.IsHeld());
    EXPECT_FALSE(w.right.controller->IsGrabbingPiece());
    EXPECT_EQ(w.events, (std::vector<std::string>{"grab right", "release right"}));
    w.frame();  // the grabbers' hover-offs
    EXPECT_EQ(piece._cursorInteractions->HoveringGrabberCount(), 0u);
    EXPECT_FALSE(piece._cursorInteractions->IsHovered());
}

TEST(Grabbers, TheGrabSoundPlaysAtTheHandOnlyWhileTrackedHandsAreInUse) {
    for (bool hands : {false, true}) {
        SCOPED_TRACE(hands);
        GrabWorld w;
        SoundLog sounds;
        ISoundEffects::Install(w.world, &sounds);
        if (hands) w.platform->useHands();
        w.frames(2);
        GrabActionFixedJoint* grab = nullptr;
        w.LoosePiece<GrabActionFixedJoint>(kLoose, &grab);
        // Calling Grab directly with the right grabber's data makes the step the same for both
        // kinds of input, so only the input mode decides whether a sound is heard.
        grab->Grab(w.right.grabber->GetInteractionData());
        ASSERT_EQ(sounds.grabs.size(), hands ? 1u : 0u);
        if (hands) {
            EXPECT_EQ(sounds.grabs[0], w.right.grabber->transform().position());
        }
        // sounds is declared after the world and is destroyed before it, while the piece is still
        // held. The pointer is withdrawn first so that the world does not keep one to a dead
        // object.
        ISoundEffects::Install(w.world, nullptr);
    }
}

#include "play/FingerGrabber.h"

TEST(Grabbers, AFingerGrabLetsGoFurtherOpenTheCloserItStarted) {
    struct Case {
        float start, threshold;
    } cases[] = {{0.0f, 0.021f}, {0.03f, 0.021f}, {0.075f, 0.0155f}, {0.12f, 0.01f}, {0.2f, 0.01f}};
    for (const Case& c : cases) EXPECT_NEAR(Tessorin::FingerGrabber::ReleaseThreshold(c.start), c.threshold, 1e-6f) << c.start;
}
