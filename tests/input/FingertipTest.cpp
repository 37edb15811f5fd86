// Fingertips of a tracked hand: the index tip's detector touching a trigger in physics
// steps, and the interaction point between thumb and index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "input/FingerTips.h"
#include "input/HoverHelper.h"
#include "interaction/CursorInteractions.h"
#include "tests/input/InputWorld.h"

using namespace test;
using Tessorin::CursorInteractions;
using Tessorin::InteractionListener;

namespace {

// Puts a small trigger sphere on the right index tip and a trigger box, the button, in the same
// world. Tests steer the tip with indexTipTo, run frames, then read touching() for the current
// state and `entered` for the number of enter events so far.
struct FingertipWorld : InputWorld {
    // Both pointers refer to components on objects of the world, which owns them; they are set in
    // the constructor and stay valid as long as the fixture.
    HoverHelper* index = nullptr;
    CursorInteractions* button = nullptr;
    int entered = 0;

    FingertipWorld() {
        // With the fixed step equal to the harness's kDt, one frame carries one physics step,
        // which is what lets the tests count physics steps in frames.
        world.clock().setFixedDeltaTime(kDt);
        engine::Physics::of(world).setGravity({0, 0, 0});
        const int layer = world.layers().layer("UIFingerCollider");
        sim->useHands();
        // The skeleton has bones only after a frame has run with hands on, and the tip bone is
        // looked up right below.
        frame();
        // The index tip's detector rides on the tracked tip bone.
        HandSkeletonBones& skeleton = *provider._ovrSkeletonRight;
        engine::SceneObject& tip = skeleton.Bone(platform::SkeletonBoneId::IndexTip)->object().createChild("IndexTip");
        // Kinematic, so the body goes where the bone's transform takes it and is not pushed by
        // forces.
        tip.addComponent<engine::Rigidbody>().setKinematic(true);
        auto& trigger = tip.addComponent<engine::SphereCollider>();
        trigger.setRadius(0.008f);
        trigger.setTrigger(true);
        index = &tip.addComponent<HoverHelper>();
        // `layer` is an index while this field is a bit mask: layer 5 would become 1 << 5 = 32.
        index->interactableLayers = 1u << layer;
        index->_method = HoverDetectionMethod::TriggerEnter;
        // The lambda holds `this`, so the fixture must stay where it was built and not be copied
        // or moved.
        index->OnTriggerEntered.subscribe([this](engine::Collider&) { ++entered; });

        engine::SceneObject& b = world.createObject("Button");
        b.setLayer(layer);
        b.transform().setPosition({0.5f, 1.2f, 0.5f});
        auto& box = b.addComponent<engine::BoxCollider>();
        // The box reaches 0.02 from its centre and the tip's sphere has a radius of 0.008, so
        // along one axis they part at about 0.028. The later move of 0.3 upward is well clear of
        // that.
        box.setSize({0.04f, 0.04f, 0.04f});
        box.setTrigger(true);
        button = &b.addComponent<CursorInteractions>();
    }
    // Puts the right hand's wrist so that its index tip sits at `where`.
    void indexTipTo(const engine::Vector3& where) {
        engine::Transform* tip = provider._ovrSkeletonRight->Bone(platform::SkeletonBoneId::IndexTip);
        engine::Transform* wrist = provider._ovrSkeletonRight->Bone(platform::SkeletonBoneId::WristRoot);
        // The platform takes a wrist pose, not a tip pose, so the current wrist-to-tip offset is
        // subtracted from the target. If the tip is 0.1 ahead of the wrist in z, a target z of 0.5
        // puts the wrist at 0.4. This holds while the fingers keep their shape and the hand its
        // identity rotation.
        const engine::Vector3 offset = tip->position() - wrist->position();
        sim->setHandPose(Side::Right, {where - offset, {1, 0, 0, 0}});
    }
    bool touching() {
        std::vector<InteractionListener*> hovered;
        // front() is reached only when the call returned true, so an empty list is not read on a
        // miss. The button must be the first listener, not merely one among several.
        return index->HoveringOverLayer(index->interactableLayers, hovered) && hovered.front() == button;
    }
};

}  // namespace

// The tip moves in a frame's step; the next frame's physics step sees it: touching from
// then on, until the physics step after it left.
TEST(Fingertips, AnIndexTipEnteringAndLeavingATriggerIsSeenInTheNextPhysicsStep) {
    FingertipWorld w;
    w.frames(2);
    EXPECT_FALSE(w.touching());
    w.indexTipTo({0.5f, 1.2f, 0.5f});
    w.frame();  // the bones move in this frame
    EXPECT_FALSE(w.touching());
    w.frame();
    EXPECT_TRUE(w.touching());
    EXPECT_EQ(w.entered, 1);
    // Staying inside raises no further enter events: the count is still 1 after three more frames.
    w.frames(3);
    EXPECT_TRUE(w.touching());
    EXPECT_EQ(w.entered, 1);
    w.indexTipTo({0.5f, 1.5f, 0.5f});
    w.frame();
    // Leaving lags by a frame just as entering does, because this frame's physics step ran before
    // the bones moved.
    EXPECT_TRUE(w.touching());
    w.frame();
    EXPECT_FALSE(w.touching());
}

TEST(Fingertips, ATouchOnAnotherLayerIsIgnoredAndTwoCollidersOfOneListenerCountOnce) {
    FingertipWorld w;
    // This child has a collider but no CursorInteractions of its own, so its touch must count for
    // the button above it.
    engine::SceneObject& second = w.button->object().createChild("Second");
    second.setLayer(w.button->object().layer());
    auto& box = second.addComponent<engine::BoxCollider>();
    box.setSize({0.04f, 0.04f, 0.04f});
    box.setTrigger(true);
    engine::SceneObject& other = w.world.createObject("Other");
    // Same place, same size and a listener of its own: the layer, left at its default, is all that
    // keeps this object out.
    other.transform().setPosition({0.5f, 1.2f, 0.5f});
    auto& otherBox = other.addComponent<engine::BoxCollider>();
    otherBox.setSize({0.04f, 0.04f, 0.04f});
    otherBox.setTrigger(true);
    other.addComponent<CursorInteractions>();
    w.indexTipTo({0.5f, 1.2f, 0.5f});
    w.frames(3);
    // Listeners are counted once however many of their colliders are touched, while enter events
    // are counted per collider.
    EXPECT_EQ(w.index->InteractingListeners().size(), 1u);
    EXPECT_EQ(w.entered, 2);  // the button's two colliders, not the other layer's
}

TEST(Fingertips, TheRollingAveragePutsTheInteractionPointOnTheMeanOfTheLastThreeMidpoints) {
    InputWorld w;
    engine::SceneObject& hand = w.world.createObject("Hand");
    FingerTips& tips = hand.addComponent<FingerTips>();
    engine::SceneObject& thumb = w.world.createObject("Thumb");
    engine::SceneObject& index = w.world.createObject("Index");
    engine::SceneObject& wrist = w.world.createObject("Wrist");
    engine::SceneObject& point = w.world.createObject("Point");
    tips.thumbNull = &thumb.transform();
    tips.indexNull = &index.transform();
    tips.wrist = &wrist.transform();
    tips._interactionPoint = &point.transform();
    w.sim->useHands();
    // Thumb and index share each x, so a midpoint's x is the listed value. The means run 0, (0 +
    // 0.3) / 2 = 0.15, (0 + 0.3 + 0.6) / 3 = 0.3, and then (0.3 + 0.6 + 0.9) / 3 = 0.6 once the
    // first has dropped out. Until three exist, the mean is over those there are.
    const float xs[] = {0.0f, 0.3f, 0.6f, 0.9f};
    const float expected[] = {0.0f, 0.15f, 0.3f, 0.6f};
    for (int i = 0; i < 4; ++i) {
        thumb.transform().setPosition({xs[i], 1.0f, 0.0f});
        index.transform().setPosition({xs[i], 1.2f, 0.0f});
        // Exactly one frame per position: a second one would enter the same midpoint into the
        // window twice and shift the means.
        w.frame();
        EXPECT_NEAR(point.transform().position().x, expected[i], 1e-5f) << i;
        // The heights never change, so y is the plain midpoint of 1.0 and 1.2 in every frame.
        EXPECT_NEAR(point.transform().position().y, 1.1f, 1e-5f);
    }
}
