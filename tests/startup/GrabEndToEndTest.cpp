// The road of a grab in the game as start-up builds it, on the simulated headset: a hand
// takes a loose piece, carries it (a controller hands it to the other one first) and lets
// go over its cell, where the piece view places it.
#include <gtest/gtest.h>

#include "core/puzzle/Piece.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "input/BoneId.h"
#include "input/Controller.h"
#include "input/HandPoser.h"
#include "core/state/State.h"
#include "input/HandTracking.h"
#include "interaction/IGrabber.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"
#include "tests/core/StartupWorld.h"

using platform::ControllerControl;
using platform::Side;

namespace {

constexpr float kDt = 1.0f / 60;

struct GrabGame {
    platform::SimulatedPlatform sim;
    engine::log::Capture quiet;
    engine::TempPersistentData data;  // never the player's own data folder
    StartupWorld game;
    Grid* grid = nullptr;
    PieceView* piece = nullptr;

    explicit GrabGame(bool hands) {
        if (hands) sim->useHands();
        game.frames(4);
        EXPECT_TRUE(game.finished());
        grid = game.setup->_grid.get();
        grid->AddCellAtCoordinate({0, 0, 0}, false);
        Tessorin::Piece model;
        model.localRot = engine::kIdentity;
        piece = game.setup->_pieceCollection->CreatePiece(model, false, false);
        piece->AddSegment(engine::Vector3(0), {0, 0, 0}, false);
        frames(2);
    }

    void frame() {
        sim->update(kDt);
        game.world.step(kDt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    Tessorin::Controller& controller(Hand hand) { return *game.player->hands->GetHand(hand).controller; }
    engine::Transform& rigRoot() { return *game.player->cameraRig.root; }
    GridCell* theCell() {
        for (const auto& [key, cell] : grid->cells) return cell;
        return nullptr;
    }
    engine::Vector3 cell() { return theCell()->transform().position(); }
    engine::Vector3 segment() { return piece->segmentParent->child(0)->position(); }
    // A move by `worldDelta` in the rig's tracking space.
    engine::Vector3 Tracking(const engine::Vector3& worldDelta) { return rigRoot().inverseTransformVector(worldDelta); }
};

}  // namespace

TEST(GrabEndToEnd, AControllerTakesALoosePieceHandsItOverAndPlacesItOnItsCell) {
    GrabGame g(false);
    // Both controllers at one pose, the piece at their grab points, away from the grid.
    platform::Pose pose{{0.3f, 1.2f, 0.3f}, engine::kIdentity};
    g.sim->setControllerPose(Side::Left, pose);
    g.sim->setControllerPose(Side::Right, pose);
    g.frames(2);
    const engine::Vector3 grabPoint = g.controller(Hand::right).inputGrabber->transform().position();
    g.piece->PositionPiece(grabPoint);
    g.frames(2);

    g.sim->press(Side::Right, ControllerControl::IndexTrigger);
    g.frames(2);
    ASSERT_TRUE(g.piece->IsHeld());
    EXPECT_TRUE(g.controller(Hand::right).IsGrabbingPiece());
    g.sim->press(Side::Left, ControllerControl::IndexTrigger);
    g.frames(2);
    EXPECT_TRUE(g.controller(Hand::left).IsGrabbingPiece());
    EXPECT_FALSE(g.controller(Hand::right).IsGrabbingPiece());
    g.sim->release(Side::Right, ControllerControl::IndexTrigger);
    g.sim->setControllerPose(Side::Right, {{-0.3f, 1.2f, 0.3f}, engine::kIdentity});
    g.frames(2);
    ASSERT_TRUE(g.piece->IsHeld());

    // Carried by the left hand over its cell, slowly, and let go there.
    const engine::Vector3 step = g.Tracking(g.cell() - g.segment()) / 30.0f;
    for (int i = 0; i < 30; ++i) {
        pose.position += step;
        g.sim->setControllerPose(Side::Left, pose);
        g.frame();
    }
    g.frames(10);  // come to rest
    EXPECT_LT(engine::distance(g.segment(), g.cell()), 0.01f);
    const std::size_t vibrations = g.sim->recorded().vibrations.size();
    g.sim->release(Side::Left, ControllerControl::IndexTrigger);
    g.frames(2);
    EXPECT_FALSE(g.piece->IsHeld());
    EXPECT_TRUE(g.piece->onGrid());
    EXPECT_TRUE(g.theCell()->occupied());
    EXPECT_LT(engine::distance(g.segment(), g.cell()), 1e-4f);
    ASSERT_GT(g.sim->recorded().vibrations.size(), vibrations);  // the placement's hard tap
    EXPECT_EQ(g.sim->recorded().vibrations[vibrations].side, Side::Left);
}

TEST(GrabEndToEnd, ATrackedHandPinchesALoosePieceCarriesItAndOpensOverItsCell) {
    GrabGame g(true);
    platform::Pose wrist{{0.2f, 1.1f, 0.35f}, engine::kIdentity};
    g.sim->setHandPose(Side::Right, wrist);
    g.frames(3);
    // Where the tips meet in a pinch: the piece goes there while the hand is open.
    g.sim->pinch(Side::Right, platform::HandFinger::Index);
    g.frames(3);
    engine::Transform *thumb = nullptr, *index = nullptr;
    ASSERT_TRUE(HandTracking::I()->TryGetBone(Hand::right, BoneId::Hand_Thumb_Tip, thumb));
    ASSERT_TRUE(HandTracking::I()->TryGetBone(Hand::right, BoneId::Hand_Index_Tip, index));
    const engine::Vector3 pinchPoint = (thumb->position() + index->position()) * 0.5f;
    g.sim->releasePinch(Side::Right, platform::HandFinger::Index);
    g.frames(3);
    g.piece->PositionPiece(pinchPoint);
    g.frames(3);
    ASSERT_FALSE(g.piece->IsHeld());

    g.sim->pinch(Side::Right, platform::HandFinger::Index);
    g.frames(2);
    ASSERT_TRUE(g.piece->IsHeld());
    EXPECT_TRUE(g.controller(Hand::right).IsGrabbingPiece());

    // The wrist steers the piece over its cell: the pinch point does not move quite as the
    // wrist does, so each frame closes a tenth of what is left.
    for (int i = 0; i < 60; ++i) {
        wrist.position += g.Tracking(g.cell() - g.segment()) * 0.1f;
        g.sim->setHandPose(Side::Right, wrist);
        g.frame();
    }
    EXPECT_LT(engine::distance(g.segment(), g.cell()), 0.01f);
    // Opening the fingers moves the pinch point; the wrist keeps the piece over its cell
    // until the grab ends, six frames later.
    g.sim->releasePinch(Side::Right, platform::HandFinger::Index);
    for (int i = 0; i < 20 && g.piece->IsHeld(); ++i) {
        wrist.position += g.Tracking(g.cell() - g.segment()) * 0.3f;
        g.sim->setHandPose(Side::Right, wrist);
        g.frame();
    }
    EXPECT_FALSE(g.piece->IsHeld());
    EXPECT_TRUE(g.piece->onGrid());
    // The started level has cells all round this one, and the opening fingers drag the
    // piece about: it lands on the cell nearest where the grab ended.
    GridCell* under = g.grid->GetClosestCell(g.segment());
    ASSERT_NE(under, nullptr);
    EXPECT_LT(engine::distance(g.segment(), under->transform().position()), 1e-4f);
    EXPECT_TRUE(under->occupied());
    EXPECT_TRUE(g.sim->recorded().vibrations.empty());  // no haptics with tracked hands
}

TEST(GrabEndToEnd, TheVisibleHandKeepsItsPinchWhileItsGrabberHoldsAPieceAndFollowsOnceItLetsGo) {
    GrabGame g(true);
    State& state = *g.game.setup->state();
    state.settings.handSmoothing.Set(false, true);
    state.settings.passthrough.Set(false, true);
    platform::Pose wrist{{0.2f, 1.1f, 0.35f}, engine::kIdentity};
    g.sim->setHandPose(Side::Right, wrist);
    g.frames(25);  // the confidence mean fills
    g.sim->pinch(Side::Right, platform::HandFinger::Index);
    g.frames(3);
    HandTracking& tracking = *HandTracking::I();
    engine::Transform *thumb = nullptr, *index = nullptr;
    ASSERT_TRUE(tracking.TryGetBone(Hand::right, BoneId::Hand_Thumb_Tip, thumb));
    ASSERT_TRUE(tracking.TryGetBone(Hand::right, BoneId::Hand_Index_Tip, index));
    const engine::Vector3 pinchPoint = (thumb->position() + index->position()) * 0.5f;
    g.sim->releasePinch(Side::Right, platform::HandFinger::Index);
    g.frames(3);
    // Still, where the tips will meet (the loose piece is on its way to its slot).
    g.piece->PositionPiece(pinchPoint);
    g.piece->rigidBody->setVelocity(engine::Vector3(0));
    g.frame();
    HandPoser* poser = nullptr;
    for (HandPoser* p : g.game.world.findObjectsOfType<HandPoser>(true))
        if (p->hand == Hand::right) poser = p;
    ASSERT_NE(poser, nullptr);
    // A model joint's turn and the tracked joint's turn, each relative to its parent joint.
    auto model = [&](BoneId id) {
        engine::Transform* t = nullptr;
        return poser->TryGetPosedBone(id, t) ? t->localRotation() : engine::Quaternion(0, 0, 0, 0);
    };
    auto tracked = [&](BoneId id) {
        engine::Transform *t = nullptr, *parent = nullptr;
        if (!tracking.TryGetBone(Hand::right, id, t) || !tracking.TryGetBone(Hand::right, BoneParent(id), parent))
            return engine::Quaternion(0, 0, 0, 0);
        return glm::inverse(parent->rotation()) * t->rotation();
    };
    auto same = [](const engine::Quaternion& a, const engine::Quaternion& b) { return std::abs(glm::dot(a, b)) > 0.9999f; };

    g.sim->pinch(Side::Right, platform::HandFinger::Index);
    g.frames(2);
    ASSERT_TRUE(g.piece->IsHeld());
    EXPECT_TRUE(poser->_lockThumb);
    EXPECT_TRUE(poser->_lockIndex);
    const engine::Quaternion pinched = model(BoneId::Hand_Index2);
    EXPECT_TRUE(same(pinched, tracked(BoneId::Hand_Index2)));
    // The tracked fingers open and the middle one bends: until the grab ends, the model's
    // index keeps its pinch while its middle finger follows.
    g.sim->releasePinch(Side::Right, platform::HandFinger::Index);
    g.sim->setFingerCurl(Side::Right, platform::HandFinger::Middle, 40.f);
    g.frames(2);
    ASSERT_TRUE(g.piece->IsHeld());
    EXPECT_FALSE(same(tracked(BoneId::Hand_Index2), pinched));
    EXPECT_TRUE(same(model(BoneId::Hand_Index2), pinched));
    EXPECT_TRUE(same(model(BoneId::Hand_Middle2), tracked(BoneId::Hand_Middle2)));
    for (int i = 0; i < 20 && g.piece->IsHeld(); ++i) g.frame();
    ASSERT_FALSE(g.piece->IsHeld());
    g.frames(2);
    EXPECT_FALSE(poser->_lockIndex);
    EXPECT_TRUE(same(model(BoneId::Hand_Index2), tracked(BoneId::Hand_Index2)));
}
