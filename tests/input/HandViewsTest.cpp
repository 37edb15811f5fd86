// What the hand and controller views show: models by input in use, the pincer's jaws
// and modes, the play-area arrow, the fingertip span and the rippling ring.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state/State.h"
#include "core/visuals/SineCircle.h"
#include "input/Controller.h"
#include "input/ControllerModel.h"
#include "input/GrabPointPosition.h"
#include "input/HandControllerVisibility.h"
#include "input/HandMoveView.h"
#include "input/PassTransformDistance.h"
#include "input/PincerArrowView.h"
#include "tests/input/InputWorld.h"
#include "tests/meshing/MeshChecks.h"
#include "tests/support/AllocationCounter.h"

using namespace test;

TEST(HandControllerVisibility, AControllerModelHidesOnlyOnceItsPieceIsLetGo) {
    InputWorld w;
    auto& controller = w.world.createObject("Controller").addComponent<Tessorin::Controller>();
    engine::SceneObject& controllerModel = w.world.createObject("ControllerModel");
    // Each model carries its own visibility component, told by a flag which input it belongs to.
    // Only the controller model's one is given a controller, so only it can wait for a held piece;
    // the hand model's one switches on the input in use alone.
    auto& forControllers = controllerModel.addComponent<HandControllerVisibility>();
    forControllers.visibleWithControllers = true;
    forControllers._controller = &controller;
    forControllers.Setup();
    engine::SceneObject& handModel = w.world.createObject("HandModel");
    auto& forHands = handModel.addComponent<HandControllerVisibility>();
    forHands.visibleWithHands = true;
    forHands.Setup();
    // Switched off by the test, so that finding it active later shows the component itself turned
    // it on, which it must manage while its own object is inactive.
    handModel.setActive(false);
    w.frames(2);

    // The hold is set before the input changes. Once the hands take over, the view must already
    // find a piece held, or it would hide the controller model straight away.
    controller.SetGrabbingPiece(true);
    w.sim->useHands();
    // For these frames both models show: the hands have arrived, and the controller model stays
    // until the piece is let go.
    w.frames(3);
    EXPECT_TRUE(handModel.activeSelf());
    EXPECT_TRUE(controllerModel.activeSelf());  // still holding
    controller.SetGrabbingPiece(false);
    w.frame();
    EXPECT_FALSE(controllerModel.activeSelf());

    // Nothing is held on the way back, so the two models simply swap.
    w.sim->useControllers();
    w.frames(2);
    EXPECT_TRUE(controllerModel.activeSelf());
    EXPECT_FALSE(handModel.activeSelf());
}

TEST(PincerArrowView, TheButtonPressedFirstFromRestOwnsTheJaws) {
    InputWorld w;
    // Set before the view exists, so the option holds from the view's first frame.
    w.world.services().get<State>().gameState.gripGrab = true;
    engine::SceneObject& pincer = w.world.createObject("Pincer");
    auto& view = pincer.addComponent<PincerArrowView>();
    view.hand = Hand::right;
    engine::Transform& left = pincer.createChild("Left").transform();
    engine::Transform& right = pincer.createChild("Right").transform();
    engine::SceneObject& arrow = pincer.createChild("Arrow");
    view._leftSide = &left;
    view._rightSide = &right;
    view._moveArrow = &arrow;
    w.frames(2);
    EXPECT_NEAR(right.localEulerAngles().z, 15.f, 1e-3f);  // open at rest

    // The grip gets a frame to itself. Ownership goes to the button pressed first from rest, and
    // that order would be lost if both values arrived in the same frame.
    w.sim->setHandTrigger(Side::Right, 0.3f);  // the grip first
    w.frame();
    EXPECT_EQ(view.grabButton(), GrabButton::grip);
    // The trigger ends up pressed harder than the grip, 0.9 against 0.5, so a view that followed
    // the stronger press would change owner here.
    w.sim->setIndexTrigger(Side::Right, 0.9f);  // then the trigger, well past 0.6
    w.sim->setHandTrigger(Side::Right, 0.5f);
    w.frame();
    EXPECT_EQ(view.grabButton(), GrabButton::grip);
    // The jaws follow the owner's axis, 0.5 from the grip and not 0.9 from the trigger. From 15
    // degrees open at rest, a half press leaves 15 * (1 - 0.5) = 7.5.
    EXPECT_NEAR(view.angle(), 0.5f, 1e-5f);
    EXPECT_NEAR(right.localEulerAngles().z, 7.5f, 1e-3f);
    // The left jaw mirrors the right one at -7.5 degrees. Euler angles read back between 0 and
    // 360, hence 352.5.
    EXPECT_NEAR(left.localEulerAngles().z, 360.f - 7.5f, 1e-3f);
    EXPECT_TRUE(left.object().activeSelf());
    EXPECT_FALSE(arrow.activeSelf());

    // The reposition button on a calibrated play area shows the move arrow instead.
    w.world.services().get<State>().calibrationModel.SetCalibrated(true);
    w.sim->press(Side::Right, platform::ControllerControl::Thumbstick);
    w.frame();
    // Checks the press arrived as a reposition; without it the two checks below would say nothing
    // about the view.
    ASSERT_TRUE(w.input.Reposition(Hand::right));
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_FALSE(left.object().activeSelf());
}

TEST(HandMoveView, TheArrowShowsInTheMovePoseBetweenTheMiddleKnuckles) {
    InputWorld w;
    State& state = w.world.services().get<State>();
    w.sim->useHands();
    // The quaternion is written w first, so this is no rotation. The hands mirror each other
    // across x = 0 at the same height and depth.
    w.sim->setHandPose(Side::Left, {{-0.2f, 1.f, 0.4f}, engine::Quaternion(1, 0, 0, 0)});
    w.sim->setHandPose(Side::Right, {{0.2f, 1.f, 0.4f}, engine::Quaternion(1, 0, 0, 0)});
    w.frames(2);
    engine::SceneObject& arrow = w.world.createObject("Arrow");
    auto& view = w.world.createObject("MoveView").addComponent<HandMoveView>();
    view.moveArrow = &arrow;
    view.Setup();
    EXPECT_FALSE(arrow.activeSelf());
    // The arrow appears and goes with the flag itself, with no frame in between; only its position
    // needs the frame that follows.
    state.gameState.setHandsInMovePlayareaPose(true);
    EXPECT_TRUE(arrow.activeSelf());
    w.frame();
    // The expected point is taken from the tracked bones after the frame, so the test does not
    // depend on where a knuckle lies within the hand.
    const engine::Vector3 mid = (w.tracking.GetBoneUnsafe(Hand::left, BoneId::Hand_Middle2).position() +
                                 w.tracking.GetBoneUnsafe(Hand::right, BoneId::Hand_Middle2).position()) * 0.5f;
    EXPECT_LT(glm::length(arrow.transform().position() - mid), 1e-5f);
    state.gameState.setHandsInMovePlayareaPose(false);
    EXPECT_FALSE(arrow.activeSelf());
}

TEST(SineCircle, TheRingRipplesAsItsHeightIsWrittenWithoutAllocating) {
    InputWorld w;
    engine::SceneObject& o = w.world.createObject("Ring");
    auto& ring = o.addComponent<SineCircle>();
    // 32 points over 4 waves make 8 points a wave. Point 2 is then a quarter of a wave round,
    // where sin(2 * pi * 4 * 2 / 32) = 1; changing either number moves the crest to another index.
    ring.points = 32;
    ring.R = 0.05f;
    ring.waves = 4;
    w.frame();
    engine::LineRenderer& line = *ring.line();
    ASSERT_EQ(line.positionCount(), 32);
    EXPECT_TRUE(line.loop());
    // The height A has not been written yet, so the ring is still a plain circle of radius R.
    for (int i = 0; i < 32; ++i) EXPECT_NEAR(glm::length(line.getPosition(i)), 0.05f, 1e-6f);
    auto frame = [&](int f) {
        ring.A = 0.004f * std::sin(0.1f * static_cast<float>(f));
        w.frame();
    };
    // These frames come before the count is taken, so that anything allocated once on first use is
    // not charged to the steady state.
    for (int f = 1; f < 4; ++f) frame(f);
    const long before = tess::allocationCount();
    // 26 frames, each with a new height, so the points have to be worked out again every time. The
    // last one has A = 0.004 * sin(2.9), about 0.00096, which puts the crest near 0.05096.
    for (int f = 4; f < 30; ++f) frame(f);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    // A quarter of a wave round, the ripple is at its crest.
    EXPECT_NEAR(glm::length(line.getPosition(2)), 0.05f + ring.A, 1e-6f);
}

TEST(ControllerModel, IsOneMeshAroundTheControllersOrigin) {
    const engine::Mesh mesh = ControllerModel::Mesh();
    EXPECT_GT(mesh.vertexCount(), 100);
    // One normal for each vertex; the two arrays are matched by index.
    EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
    // The length of the box's size is its diagonal, so no side can reach 0.25 either. With the
    // least height below, this catches a mesh built at the wrong scale.
    EXPECT_LT(glm::length(mesh.bounds().size()), 0.25f);
    EXPECT_GT(mesh.bounds().size().y, 0.08f);
}

TEST(GrabPointPosition, TheInteractionPointSitsOnTheGrabberAnchorAndFadeShadersHearTheHand) {
    InputWorld w;
    State& state = w.world.services().get<State>();
    auto& controller = w.world.createObject("Controller").addComponent<Tessorin::Controller>();
    engine::Transform& grabber = controller.object().createChild("Grabber").transform();
    controller.anchors.grabber = &grabber;
    engine::SceneObject& parent = w.world.createObject("Hand");
    // The parent stands off the origin, so world and local positions differ: the anchor at (1, 2,
    // 3) is (0, 2, 3) under a parent at (1, 0, 0). A point that copied the world position into its
    // local one would fail.
    parent.transform().setPosition({1, 0, 0});
    auto& point = parent.createChild("Point").addComponent<GrabPointPosition>();
    point.controller = &controller;
    grabber.setPosition({1, 2, 3});
    point.Setup();
    EXPECT_EQ(point.transform().localPosition(), engine::Vector3(0, 2, 3));
    // Moving the anchor is followed by no frame. It is the change of the passthrough setting that
    // places the point again.
    grabber.setPosition({1, 2, 4});
    state.settings.passthrough.Set(true, true);  // placed again
    EXPECT_EQ(point.transform().localPosition(), engine::Vector3(0, 2, 4));

    auto material = std::make_shared<engine::Material>("Button", "fade");
    auto& pass = point.object().addComponent<PassTransformDistance>();
    pass._distanceFadeMaterials = {material};
    pass._isLeft = true;
    w.frame();
    // The shader gets the world position, not the local (0, 2, 4): the parent's x of 1 is back in
    // it, and w is 0.
    EXPECT_EQ(material->properties().findVector("_leftHand"), engine::Vector4(1, 2, 4, 0));
}
