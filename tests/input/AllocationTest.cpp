// A steady frame of the input with both hands tracked allocates nothing: the headset's
// sample, the skeletons, hand tracking, the input facade, controllers, motion values,
// fingertips and their detectors. Counts every operator new.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "input/Controller.h"
#include "input/FingerTips.h"
#include "input/HoverHelper.h"
#include "input/MotionValues.h"
#include "interaction/CursorInteractions.h"
#include "tests/input/InputWorld.h"

using namespace test;

namespace {

// What the game's readers ask each frame: triggers, grips and the fist curls.
struct Reader : engine::Behaviour {
    // Every answer is added up here so that each query's result is used.
    float sink = 0;
    void onFrame() override {
        Tessorin::InputManager& input = *Tessorin::InputManager::I();
        HandTracking& ht = *HandTracking::I();
        for (Hand hand : {Hand::left, Hand::right}) {
            sink += input.Trigger(hand) + input.TriggerDown(hand) + input.Grip(hand) + input.Gather(hand);
            sink += ht.GetTrackingConfidence(hand) + ht.GetDistanceToThumb(hand, Finger::index);
            for (Finger f : {Finger::index, Finger::middle, Finger::ring, Finger::pinky}) sink += ht.GetFingerCurl(hand, f);
            sink += ht.PinchDown(hand, Finger::index);
        }
    }
};

}  // namespace

TEST(Allocation, ASteadyFrameWithBothHandsTrackedAllocatesNothing) {
    InputWorld w;
    w.world.clock().setFixedDeltaTime(InputWorld::kDt);
    w.sim->useHands();
    w.frame();
    // The same layer the pieces get below; the hover detectors look for interactables through this
    // mask.
    const std::uint32_t layers = w.world.layers().mask({"Piece"});
    for (Hand hand : {Hand::left, Hand::right}) {
        HandSkeletonBones& skeleton = hand == Hand::left ? *w.provider._ovrSkeletonLeft : *w.provider._ovrSkeletonRight;
        using B = platform::SkeletonBoneId;
        FingerTips& tips = w.world.createObject("Tips").addComponent<FingerTips>();
        tips.hand = hand;
        tips.wrist = skeleton.Bone(B::WristRoot);
        tips.thumbNull = skeleton.Bone(B::ThumbTip);
        tips.middleNull = skeleton.Bone(B::MiddleTip);
        // The tip is a child of the skeleton's bone, so it follows the tracked finger. Its body is
        // kinematic: the transform moves it, not forces, while its trigger can still report
        // overlaps.
        engine::SceneObject& index = skeleton.Bone(B::IndexTip)->object().createChild("IndexTip");
        index.addComponent<engine::Rigidbody>().setKinematic(true);
        auto& trigger = index.addComponent<engine::SphereCollider>();
        trigger.setRadius(0.008f);
        trigger.setTrigger(true);
        HoverHelper& hover = index.addComponent<HoverHelper>();
        hover.interactableLayers = layers;
        // Each hand takes another detection method, so one run counts the allocations of both the
        // overlap query and the trigger callback.
        hover._method = hand == Hand::left ? HoverDetectionMethod::OverlapSphere : HoverDetectionMethod::TriggerEnter;
        tips.indexNull = &index.transform();
        tips.indexHover = &hover;
        engine::SceneObject& point = w.world.createObject("Point");
        // FingerTips and the hand's controller share this point: it is the controller's
        // hand-tracking point as well as its ordinary one.
        tips._interactionPoint = &point.transform();
        Tessorin::Controller& controller = w.world.createObject("Controller").addComponent<Tessorin::Controller>();
        controller.hand = hand;
        controller.interactionPointHt = &point.transform();
        controller.point = &point.transform();
        controller.motion = &w.world.createObject("Motion").addComponent<Tessorin::MotionValues>();
        // Comes after the points and motion tracker are assigned.
        controller.Setup();
        // A piece both index tips rest in.
        engine::SceneObject& piece = w.world.createObject("Piece");
        piece.setLayer(w.world.layers().layer("Piece"));
        piece.addComponent<engine::SphereCollider>().setRadius(0.02f);
        piece.addComponent<Tessorin::CursorInteractions>();
        // A frame runs before the tip's position is read, then the piece is put right on it. With
        // radii of 0.02 and 0.008 the two overlap from then on.
        w.frame();
        piece.transform().setPosition(index.transform().position());
    }
    w.world.createObject("Reader").addComponent<Reader>();
    // The pinch is held from here on, so its start falls into the 30 frames before the count and
    // the measured ones see a steady hold.
    w.sim->pinch(Side::Right, platform::HandFinger::Index);
    w.frames(30);

    const long before = tess::allocationCount();
    w.frames(20);
    // The total over all 20 frames must be zero, so even a single allocation in one of them fails.
    EXPECT_EQ(tess::allocationCount() - before, 0);
}
