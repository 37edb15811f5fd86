// A hand's controller: its interaction point, motion tracker, model and proximity query.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "input/Controller.h"
#include "engine/math/Rotation.h"
#include "input/MotionValues.h"
#include "tests/input/InputWorld.h"

using namespace test;
using Tessorin::Controller;

namespace {

// Wires one controller to two candidate points, a motion tracker and a hidden model, then checks
// which point it reports and what it does to the others. The members are created from the world in
// their initialisers, which works because the InputWorld base is built first; the constructor then
// connects them. Setup is left to the tests, since the tracker behaves differently before it. Some
// tests step frames, others read the answer straight after a call.
struct ControllerWorld : InputWorld {
    Controller& controller = world.createObject("Controller").addComponent<Controller>();
    engine::SceneObject& point = world.createObject("Point");
    engine::SceneObject& handPoint = world.createObject("HandPoint");
    engine::SceneObject& model = world.createObject("Model");
    Tessorin::MotionValues& motion = world.createObject("Motion").addComponent<Tessorin::MotionValues>();

    ControllerWorld() {
        controller.point = &point.transform();
        controller.interactionPointHt = &handPoint.transform();
        controller.motion = &motion;
        controller.controllerModel = &model;
        // Turned by 90 degrees so that a rotation copied to the tracker can be told from the
        // identity it starts with.
        point.transform().setPositionAndRotation({0.2f, 1.0f, 0.3f}, engine::euler(0, 90, 0));
        handPoint.transform().setPosition({-0.2f, 1.1f, 0.3f});
        model.setActive(false);
    }
};

}  // namespace

TEST(Controller, TheInteractionPointSwitchesToTheHandsInTheFrameTrackingTurnsOn) {
    ControllerWorld w;
    w.frame();
    EXPECT_EQ(w.controller.GetInteractionPoint(), &w.point.transform());
    EXPECT_EQ(w.motion.transform().position(), w.point.transform().position());
    // Not set up yet: the tracker takes the position only.
    EXPECT_EQ(w.motion.transform().rotation(), engine::Quaternion(1, 0, 0, 0));
    w.controller.Setup();
    w.frame();
    // The dot product of two unit quaternions is 1 when they are equal, so this allows for
    // rounding.
    EXPECT_NEAR(glm::dot(w.motion.transform().rotation(), w.point.transform().rotation()), 1.0f, 1e-5f);

    w.sim->useHands();
    // Updates the simulated headset without stepping the world. The controller must already report
    // the hand's point, while the tracker moves there in the step that follows.
    w.sim->update(InputWorld::kDt);
    EXPECT_EQ(w.controller.GetInteractionPoint(), &w.handPoint.transform());
    w.world.step(InputWorld::kDt);
    EXPECT_EQ(w.motion.transform().position(), w.handPoint.transform().position());
}

TEST(Controller, APieceWithin9MillimetresIsInProximity) {
    struct Case {
        float distance;
        bool near;
    } cases[] = {{0.0089f, true}, {0.0091f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ControllerWorld w;
        engine::SceneObject& piece = w.world.createObject("Piece");
        piece.setLayer(w.world.layers().layer("Piece"));
        piece.addComponent<engine::SphereCollider>().setRadius(0.0001f);
        // The query measures to the surface: for 0.0089 the centre goes 0.0090 away and the 0.0001
        // radius brings the surface back to 0.0089, just inside the 9 mm limit. The second case
        // lies 0.1 mm outside it.
        piece.transform().setPosition(w.point.transform().position() + engine::Vector3(c.distance + 0.0001f, 0, 0));
        EXPECT_EQ(w.controller.InProximityToPiece(), c.near);
    }
}

TEST(Controller, HidingTheModelCancelsADelayedShow) {
    ControllerWorld w;
    w.controller.ShowControllerModelWithDelay(1.0f);
    w.frames(10);
    w.controller.HideControllerModel();
    // Runs on long enough for the one-second show to come due, had the hide left it pending.
    w.frames(60);
    EXPECT_FALSE(w.model.activeSelf());
    // Cancelling affects just the pending show; a new request still works.
    w.controller.ShowControllerModelWithDelay(0.1f);
    w.frames(6);
    EXPECT_TRUE(w.model.activeSelf());
}

TEST(Controller, FlashesPlayTheirStateOnTheAnimatorAndNothingWithoutOne) {
    ControllerWorld w;
    w.controller.FlashTrigger();  // no animator: nothing happens
    engine::Animator& animator = w.model.addComponent<engine::Animator>();
    w.controller.controllerAnimator = &animator;
    w.controller.triggerAnim = "TriggerFlash";
    w.controller.grabAnim = "GripFlash";
    w.controller.FlashTrigger();
    EXPECT_EQ(animator.lastPlayedState(), "TriggerFlash");
    w.controller.FlashGrip();
    EXPECT_EQ(animator.lastPlayedState(), "GripFlash");
    // Each flash stops the animator once before playing its state. The first FlashTrigger ran
    // before an animator was assigned and is not counted.
    EXPECT_EQ(animator.stopCount(), 2);
}

TEST(Controller, GrabbingFlagsCombine) {
    ControllerWorld w;
    EXPECT_FALSE(w.controller.IsInUse());
    // Creating makes the hand busy without counting as a grab; a grabbed puzzle counts as a grab,
    // but not as a grabbed piece.
    w.controller.SetCreating(true);
    EXPECT_TRUE(w.controller.IsInUse());
    EXPECT_FALSE(w.controller.IsGrabbing());
    w.controller.SetGrabbingPuzzle(true);
    EXPECT_TRUE(w.controller.IsGrabbing());
    EXPECT_FALSE(w.controller.IsGrabbingPiece());
}
