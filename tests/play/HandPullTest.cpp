// Moving pieces without touching them: an open palm toward the face aims at a loose piece
// and a quick fist pulls it; the gather button draws loose pieces onto a ring round the
// controller; the stick spins what carries the spin.
#include <gtest/gtest.h>

#include <cmath>

#include "PullWorld.h"
#include "play/FingerGrabber.h"
#include "play/PieceRotation.h"
#include "play/PieceVacuum.h"

namespace {

using engine::Vector3;
using platform::Side;
using namespace pullworld;

TEST(HandPull, APieceIsAimedAtOnlyFromAnOpenPalmTowardTheFaceAndWithinRange) {
    struct Case {
        const char* what;
        float aim, pieceElevation, pieceDistance;
        bool palmTowardFace, fingerOnAPiece, candidate;
        Hand hand = Hand::right;
    } cases[] = {
        {"15 degrees off the aiming ray and the line of sight", 30, 15, 1.0f, true, false, true},
        {"the same with the left hand", 30, 15, 1.0f, true, false, true, Hand::left},
        {"the same with the palm turned away", 30, 15, 1.0f, false, false, false},
        {"the left palm turned away", 30, 15, 1.0f, false, false, false, Hand::left},
        {"the same while the finger grabber touches a piece", 30, 15, 1.0f, true, true, false},
        {"19 degrees off the aiming ray, 20 off the line of sight", 39, 20, 1.0f, true, false, false},
        {"on the aiming ray 0.1 past the aiming point", 15, 15, 0.6007f, true, false, false},
        {"on the aiming ray 0.2 past the aiming point", 15, 15, 0.7007f, true, false, true},
    };
    for (const Case& c : cases) {
        PullWorld w(c.hand);
        PieceView& piece = w.PieceAt(c.pieceElevation, c.pieceDistance);
        if (c.fingerOnAPiece) {
            // A grabber that does not run: it reports the touched piece and nothing else.
            auto& grabber = w.world.createObject("FingerGrabber").addComponent<Tessorin::FingerGrabber>();
            grabber.setEnabled(false);
            grabber.closestPiece = &w.PieceAt(60, 0.5f);
            w.pull._fingerGrabber = &grabber;
        }
        w.Aim(c.aim, c.palmTowardFace);
        ASSERT_TRUE(w.pull.palmOpen()) << c.what;
        ASSERT_EQ(w.pull.palmFacingFace(), c.palmTowardFace) << c.what;
        EXPECT_EQ(w.pull.pullCandidate.get() == &piece, c.candidate) << c.what;
        EXPECT_EQ(w.pull.CanPullPiece(), c.candidate) << c.what;
        if (!c.candidate) {
            EXPECT_FALSE(w.pull.pullCandidate) << c.what;
        }
    }
}

TEST(HandPull, AFistWithinFourTenthsOfASecondOfTheOpenPalmPullsOnce) {
    PullWorld w;
    PieceView& piece = w.PieceAt(15, 1.0f);
    const Vector3 start = piece.transform().position();
    w.Aim(30);
    ASSERT_EQ(w.pull.pullCandidate.get(), &piece);

    w.Curl(60);
    w.frame();
    ASSERT_TRUE(w.pull.palmClosed());
    w.frame();
    // Toward the middle finger's base, 20 times its distance a second (the piece weighs 1).
    const Vector3 base(0, kHead.y - 0.484f * std::tan(30 * kDeg), 0.3f + 0.092f);
    const Vector3 v = piece.rigidBody->velocity();
    EXPECT_NEAR(engine::magnitude(v), 20 * glm::distance(base, start), 0.05f);
    EXPECT_GT(glm::dot(engine::normalized(v), engine::normalized(base - start)), 0.999f);

    // Held closed: no second pull until the palm opened again.
    w.Stop(piece, start);
    w.frames(10);
    EXPECT_EQ(w.Speed(piece), 0.0f);
    w.Curl(0);
    w.frame();
    w.Curl(60);
    w.frames(2);
    EXPECT_GT(w.Speed(piece), 1.0f);
}

TEST(HandPull, AFistHalfASecondAfterThePalmWasLastOpenPullsNothing) {
    PullWorld w;
    PieceView& piece = w.PieceAt(15, 1.0f);
    w.Aim(30);
    w.Curl(45);  // neither open nor closed
    w.frames(30);
    EXPECT_FALSE(w.pull.palmOpen());
    EXPECT_FALSE(w.pull.palmClosed());
    EXPECT_EQ(w.pull.pullCandidate.get(), &piece);  // still aimed at, but no palm to pull with
    EXPECT_FALSE(w.pull.CanPullPiece());
    w.Curl(60);
    w.frames(3);
    EXPECT_TRUE(w.pull.palmClosed());
    EXPECT_EQ(w.Speed(piece), 0.0f);
}

TEST(HandPull, ACandidateOutOfAimStaysAFifthOfASecond) {
    PullWorld w;
    PieceView& piece = w.PieceAt(15, 1.0f);
    w.Aim(30);
    ASSERT_EQ(w.pull.pullCandidate.get(), &piece);
    piece.PositionPiece(kHead + Vector3(0, 0, -1));  // behind the head
    w.frames(9);  // 0.15 s
    EXPECT_EQ(w.pull.pullCandidate.get(), &piece);
    w.frames(6);  // 0.25 s
    EXPECT_FALSE(w.pull.pullCandidate);
}

TEST(Gather, HoldingTheButtonDrawsEachLoosePieceTowardItsSlotOnTheRing) {
    struct Case {
        const char* what;
        bool bothVacuums, leftHeld, rightHeld, hands, enabled;
        float pull;  // velocity added per physics step, in units of the force multiplier
    } cases[] = {
        {"one button held", false, false, true, false, true, 1},
        {"both held, both vacuums", true, true, true, false, true, 2},
        {"the other controller's button", false, true, false, false, true, 0},
        {"with tracked hands", false, false, true, true, true, 0},
        {"gathering switched off", false, false, true, false, false, 0},
    };
    for (const Case& c : cases) {
        GatherWorld w;
        w.state.input.setGatherEnabled(c.enabled);
        Tessorin::PieceVacuum* right = w.Vacuum(w.right);
        if (c.bothVacuums) w.Vacuum(w.left);
        PieceView* loose[] = {&w.LoosePiece<GrabActionFixedJoint>({-0.5f, 1.0f, 1.0f}),
                              &w.LoosePiece<GrabActionFixedJoint>({0.5f, 1.5f, 1.2f}),
                              &w.LoosePiece<GrabActionFixedJoint>({0.0f, 0.8f, 0.9f})};
        if (c.hands) w.platform->useHands();
        w.frames(2);  // the rings have turned to the head
        std::vector<Vector3> slots;
        right->distributor->GetPositions(3, right->radius, slots);
        if (c.leftHeld) w.Press(w.left, platform::ControllerControl::ButtonOne);
        if (c.rightHeld) w.Press(w.right, platform::ControllerControl::ButtonOne);
        w.frame(w.world.clock().fixedDeltaTime());  // one physics step
        for (int i = 0; i < 3; ++i) {
            const Vector3 expected = c.pull * right->forceMultiplier *
                                     engine::normalized(slots[static_cast<std::size_t>(i)] - loose[i]->transform().position());
            const Vector3 v = loose[i]->rigidBody->velocity();
            EXPECT_NEAR(glm::distance(v, expected), 0.0f, c.pull > 0 ? 0.003f : 1e-6f) << c.what << ", piece " << i;
        }
    }
}

TEST(Gather, PiecesHeldTogetherEndNearTheirSlots) {
    GatherWorld w;
    Tessorin::PieceVacuum* right = w.Vacuum(w.right);
    PieceView* loose[] = {&w.LoosePiece<GrabActionFixedJoint>({-0.6f, 1.0f, 1.0f}),
                          &w.LoosePiece<GrabActionFixedJoint>({0.7f, 1.4f, 1.1f})};
    loose[0]->rigidBody->setDrag(4.0f);
    loose[1]->rigidBody->setDrag(4.0f);
    w.Press(w.right, platform::ControllerControl::ButtonOne);
    w.frames(300);
    std::vector<Vector3> slots;
    right->distributor->GetPositions(2, right->radius, slots);
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(glm::distance(loose[i]->transform().position(), slots[static_cast<std::size_t>(i)]), 0.03f) << "piece " << i;
}

// The spin on a held thing, turned about the right controller's axes.
struct SpinWorld : PlayerWorld {
    Tessorin::PieceRotation& spin = world.createObject("Held").addComponent<Tessorin::PieceRotation>();
    SpinWorld() {
        right.controller->transform().setRotation(engine::angleAxis(30.0f, engine::Vec3::up));
        spin._controller = right.controller;
        spin.Setup();
        state.input.setRotateEnabled(true);
    }
    // The turn of the last frame, in degrees.
    float Turn() {
        const engine::Quaternion before = spin.transform().rotation();
        frame();
        return engine::angle(before, spin.transform().rotation());
    }
};

TEST(PieceSpin, AHeldStickSettlesTheSpinWhereAddingAndDraggingBalance) {
    struct Case {
        float stick;  // the piece-rotation axis reads half the stick
        float settledSpeed, turnPerFrame;
    } cases[] = {
        {1.0f, 6.25f, 6.75f},          // 0.5 a frame in, divided by 1.08
        {-1.0f, -6.25f, 6.75f},
    };
    for (const Case& c : cases) {
        SpinWorld w;
        w.platform->setThumbstick(Side::Right, {c.stick, 0});
        for (int i = 0; i < 300; ++i) w.frame();
        EXPECT_NEAR(w.spin.angularSpeed().x, c.settledSpeed, 1e-3f) << c.stick;
        EXPECT_NEAR(w.Turn(), c.turnPerFrame, 0.01f) << c.stick;
        // About the controller's right axis: that axis stays where it was.
        const Vector3 axis = w.right.controller->transform().right();
        const engine::Quaternion before = w.spin.transform().rotation();
        w.frame();
        const engine::Quaternion step = w.spin.transform().rotation() * glm::inverse(before);
        EXPECT_NEAR(glm::distance(step * axis, axis), 0.0f, 1e-4f) << c.stick;
    }
}

TEST(PieceSpin, TheSpinIsHeldToTwelveDegreesAndDiesAwayOnceTheStickIsLetGo) {
    SpinWorld w;
    w.spin.AddSpeed(30.0f, -30.0f);
    EXPECT_EQ(w.spin.angularSpeed(), engine::Vector2(12.0f, -12.0f));
    w.frame();
    EXPECT_NEAR(w.spin.angularSpeed().x, 12.0f / 1.08f, 1e-4f);
    for (int i = 0; i < 100; ++i) w.frame();
    EXPECT_LT(std::abs(w.spin.angularSpeed().x), 0.01f);
    EXPECT_LT(w.Turn(), 0.02f);

    // Off: the stick turns nothing.
    w.state.input.setRotateEnabled(false);
    w.platform->setThumbstick(Side::Right, {1, 1});
    w.frames(5);
    EXPECT_EQ(w.Turn(), 0.0f);
}

TEST(PieceSpin, APieceHeldByTheControllerTurnsWithTheStick) {
    SpinWorld w;
    // The spin on the body the controller holds pieces by, as the rig has it.
    auto& spin = w.right.grabber->object().addComponent<Tessorin::PieceRotation>();
    spin._controller = w.right.controller;
    spin.Setup();
    const Vector3 at(0.3f, 1.2f, 0.4f);
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(at);
    w.MoveTo(w.right, at);
    w.frame();
    w.Press(w.right, platform::ControllerControl::IndexTrigger);
    w.frames(2);
    ASSERT_TRUE(piece.IsHeld());
    const engine::Quaternion before = piece.transform().rotation();
    w.platform->setThumbstick(Side::Right, {0, 1});
    w.frames(30);
    EXPECT_GT(engine::angle(before, piece.transform().rotation()), 90.0f);
    EXPECT_TRUE(piece.IsHeld());
}

}  // namespace
