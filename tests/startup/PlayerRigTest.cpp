// The player's rig as start-up sets it up on the simulated headset, and the desktop mock
// hand following the mouse.
#include <gtest/gtest.h>

#include "core/framework/SceneFinder.h"
#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PersistentData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "input/ControllerSetup.h"
#include "input/FingerTips.h"
#include "input/HandPoser.h"
#include "input/HandTracking.h"
#include "input/MockHandMover.h"
#include "input/Player.h"
#include "interaction/MenuAnchor.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/HandPullForce.h"
#include "play/HandStateView.h"
#include "tests/core/StartupWorld.h"

using platform::Side;
using Tessorin::Controller;

namespace {

bool IsBelow(const engine::Transform* t, const engine::Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

}  // namespace

TEST(PlayerRig, StartUpSetsUpTheRigBothControllersAndBothHands) {
    engine::TempPersistentData data;  // never the player's own data folder
    platform::SimulatedPlatform sim;
    sim->useHands();
    engine::log::Capture quiet;
    StartupWorld game;
    game.frames(4);
    ASSERT_TRUE(game.finished());
    Player& player = *game.player;
    EXPECT_TRUE(player.IsSetup());
    ASSERT_TRUE(player.cameraRig.root);
    EXPECT_NE(Tessorin::InputManager::I(), nullptr);
    for (Hand hand : {Hand::left, Hand::right}) {
        SCOPED_TRACE(static_cast<int>(hand));
        HandFunctions& functions = player.hands->GetHand(hand);
        Controller& controller = *functions.controller;
        // The hand hangs under the rig's anchor of its side, and its anchors under its controller.
        const engine::Transform* anchor = (hand == Hand::left ? player.cameraRig.leftHand : player.cameraRig.rightHand).get();
        EXPECT_EQ(functions.handRoot->parent(), anchor);
        ASSERT_TRUE(controller.anchors.menuAnchor);
        EXPECT_TRUE(IsBelow(controller.anchors.menuAnchor.get(), &controller.transform()));
        EXPECT_TRUE(controller.anchors.tipAnchors.trigger);
        // The model, hidden, with its animator and the headset's trigger animation.
        ASSERT_TRUE(controller.controllerModel);
        EXPECT_FALSE(controller.controllerModel->activeSelf());
        EXPECT_TRUE(controller.controllerAnimator);
        EXPECT_EQ(controller.triggerAnim, "TriggerFlash");
        EXPECT_TRUE(controller.IsSetup());
        // The menu anchor of the hand's side, set up by the second wave.
        auto* menuAnchor = controller.anchors.menuAnchor->object().getComponent<Tessorin::MenuAnchor>();
        ASSERT_NE(menuAnchor, nullptr);
        EXPECT_EQ(menuAnchor->anchorPosition, hand == Hand::left ? AnchorPosition::left : AnchorPosition::right);
        EXPECT_TRUE(menuAnchor->IsSetup());
        // The fingertips made the index finger's button pusher.
        ASSERT_TRUE(controller.fingerTips);
        EXPECT_NE(controller.fingerTips->buttonPusher(), nullptr);
        // The hand's pull and state view set up; the gather on and the spin set up.
        auto* pull = controller.fingerTips->object().getComponentInChildren<Tessorin::HandPullForce>(true);
        auto* view = functions.handRoot->object().getComponentInChildren<HandStateView>(true);
        ASSERT_TRUE(pull && view);
        EXPECT_TRUE(pull->IsSetup());
        EXPECT_TRUE(view->IsSetup());
        EXPECT_TRUE(functions.pieceVacuum->enabled());
        EXPECT_TRUE(functions.pieceRotation->IsSetup());
    }
    EXPECT_TRUE(HandTracking::I()->BonesInitialized());
}

TEST(PlayerRig, ThePincerArrowsShowOnlyWhileTrackedHandsAreNotInUse) {
    engine::TempPersistentData data;  // never the player's own data folder
    platform::SimulatedPlatform sim;
    engine::log::Capture quiet;
    StartupWorld game;
    game.frames(4);
    ASSERT_TRUE(game.finished());
    const ControllerSetup& setup = *game.setup->_controllerSetup;
    ASSERT_EQ(setup.ControllerPoints().size(), 2u);
    EXPECT_TRUE(setup.ControllerPoints()[0]->activeSelf());
    sim->useHands();
    game.frame();
    EXPECT_FALSE(setup.ControllerPoints()[0]->activeSelf());
    EXPECT_FALSE(setup.ControllerPoints()[1]->activeSelf());
    sim->useControllers();
    game.frame();
    EXPECT_TRUE(setup.ControllerPoints()[1]->activeSelf());
}

TEST(PlayerRig, TheMockHandFollowsTheMouseRayNoFurtherThanItsReach) {
    engine::TempPersistentData data;  // never the player's own data folder
    {
        platform::SimulatedPlatform sim;
        engine::log::Capture quiet;
        StartupWorld game([](::Setup&) {}, true);
        game.frames(5);
        ASSERT_TRUE(game.finished());
        MockHandMover* mover = game.world.findObjectOfType<MockHandMover>();
        ASSERT_NE(mover, nullptr);
        // The mock rig: the right hand rides on the mock hand.
        ASSERT_EQ(game.player->hands->GetHand(Hand::right).handRoot->parent(), &mover->transform());
        const engine::Transform& head = *game.player->cameraRig.head;
        engine::Camera& camera = *game.player->cameraRig.camera;
        // A wall straight ahead of the head, first 0.8 m away, then 3 m.
        engine::SceneObject& wall = game.world.createObject("Wall");
        wall.addComponent<engine::BoxCollider>().setSize({4, 4, 0.02f});
        const engine::Vector3 ahead = head.forward();
        wall.transform().setPositionAndRotation(head.position() + ahead * 0.8f, head.rotation());
        engine::InputState::of(game.world).setMousePosition(camera.worldToScreenPoint(head.position() + ahead));
        game.frame();
        EXPECT_NEAR(glm::distance(mover->transform().position(), head.position() + ahead * 0.79f), 0.0f, 0.01f);

        wall.transform().setPosition(head.position() + ahead * 3.0f);
        game.frame();
        EXPECT_NEAR(glm::distance(mover->transform().position(), head.position() + ahead * 1.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(mover->transform().forward(), ahead), 1.0f, 1e-4f);
    }
}

TEST(PlayerRig, TheVisibleHandsShowWithTrackedHandsAndFollowTheirBones) {
    engine::TempPersistentData data;  // never the player's own data folder
    platform::SimulatedPlatform sim;
    sim->useHands();
    sim->setHandPose(Side::Right, {{0.2f, 1.2f, 0.4f}, engine::Quaternion(1, 0, 0, 0)});
    engine::log::Capture quiet;
    StartupWorld game;
    game.frames(30);  // set-up, then the confidence mean fills
    ASSERT_TRUE(game.finished());
    for (Hand hand : {Hand::left, Hand::right}) {
        engine::Transform* root = game.player->hands->GetHand(hand).handRoot.get();
        engine::Transform* model = root->find("HandModel");
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->object().activeInHierarchy());
    }
    engine::Transform* root = game.player->hands->GetHand(Hand::right).handRoot.get();
    auto* poser = root->find("HandModel")->object().getComponent<HandPoser>();
    engine::Transform* tip = nullptr;
    ASSERT_TRUE(poser->TryGetPosedBone(BoneId::Hand_Index_Tip, tip));
    const engine::Vector3 tracked = HandTracking::I()->GetBoneUnsafe(Hand::right, BoneId::Hand_Index_Tip).position();
    EXPECT_LT(glm::length(tip->position() - tracked), 1e-4f);
    // The skin draws with its bones.
    const auto& draws = engine::Graphics::of(game.world).nullBackend().lastFrame();
    const bool skinned = std::any_of(draws.begin(), draws.end(), [](const engine::DrawItem& d) { return d.skin.size() == 23; });
    EXPECT_TRUE(skinned);

    // With controllers the hands go.
    sim->useControllers();
    game.frames(2);
    EXPECT_FALSE(root->find("HandModel")->object().activeSelf());
}
