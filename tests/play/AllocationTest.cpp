// The promise of play's hot path: once the pools and buffers are warm, picking a placed
// piece up and releasing it onto its cells again, with the frame that follows, allocates
// nothing; nor do the open-palm pull, the gather and a steady frame of the views that show
// play. Counts every operator new in this test program.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "GrabWorld.h"
#include "PullWorld.h"
#include "SolvedBlock.h"
#include "core/framework/SceneFinder.h"
#include "input/Hands.h"
#include "input/Player.h"
#include "interaction/AutoPlane.h"
#include "play/CursorInteractionHaptics.h"
#include "play/GridCenterAnchorPositioner.h"
#include "play/GridInteractionView.h"
#include "play/PieceHoverColorView.h"
#include "play/PieceHoverEdgeView.h"
#include "play/ProximityShaderHelper.h"
#include "play/PuzzleDetection.h"
#include "play/PuzzleSnapView.h"

namespace {

TEST(PlayAllocation, PickingUpAndReleasingAPlacedPieceAllocatesNothingOnceWarm) {
    SolvedBlock block;
    ASSERT_TRUE(block.allPlaced());
    // Warm: every piece taken and put back once, and past the delayed placement checks.
    for (std::size_t i = 0; i < 2 * block.views.size(); ++i) {
        block.Cycle(i);
        block.world.step(1.0f / 72);
    }
    for (int i = 0; i < 120; ++i) block.world.step(1.0f / 72);
    const long before = tess::allocationCount();
    for (std::size_t i = 0; i < 3 * block.views.size(); ++i) {
        block.Cycle(i);
        block.world.step(1.0f / 72);
    }
    EXPECT_EQ(tess::allocationCount() - before, 0);
    EXPECT_TRUE(block.allPlaced());
}

TEST(PlayAllocation, ASteadyFrameWithTwoGrabbersHoveringAndOnePieceHeldAllocatesNothing) {
    GrabWorld w;
    const engine::Vector3 at(0.5f, 1.0f, 0.4f);
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(at);
    w.MoveTo(w.left, at);
    w.MoveTo(w.right, at);
    w.frame();
    w.Press(w.right, platform::ControllerControl::IndexTrigger);
    // Warm, carrying the piece along with both hands.
    auto carry = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const engine::Vector3 p = at + engine::Vector3(0.001f * static_cast<float>(i % 20), 0, 0);
            w.MoveTo(w.left, p);
            w.MoveTo(w.right, p);
            w.frame();
        }
    };
    carry(60);
    ASSERT_TRUE(piece.IsHeld());
    ASSERT_EQ(piece._cursorInteractions->HoveringGrabberCount(), 2u);
    const long before = tess::allocationCount();
    carry(120);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    EXPECT_TRUE(piece.IsHeld());
    EXPECT_EQ(piece._cursorInteractions->HoveringGrabberCount(), 2u);
}

TEST(PlayAllocation, AimingAndPullingWithAnOpenPalmAllocatesNothingOnceWarm) {
    pullworld::PullWorld w;
    for (int i = 0; i < 6; ++i) w.PieceAt(10.0f + static_cast<float>(i), 1.0f + 0.1f * static_cast<float>(i));
    w.Aim(30);
    // Open, fist (a pull), open again: the aiming test, the candidate and the impulse.
    auto gesture = [&](int cycles) {
        for (int i = 0; i < cycles; ++i) {
            w.Curl(0);
            w.frames(3);
            w.Curl(60);
            w.frames(3);
        }
    };
    gesture(5);
    ASSERT_TRUE(w.pull.pullCandidate);
    const long before = tess::allocationCount();
    gesture(10);
    EXPECT_EQ(tess::allocationCount() - before, 0);
}

TEST(PlayAllocation, HoldingTheGatherButtonAllocatesNothingOnceWarm) {
    pullworld::GatherWorld w;
    w.Vacuum(w.right);
    w.Vacuum(w.left);
    for (int i = 0; i < 8; ++i) w.LoosePiece<GrabActionFixedJoint>({0.1f * static_cast<float>(i) - 0.4f, 1.0f, 1.0f});
    w.Press(w.right, platform::ControllerControl::ButtonOne);
    w.Press(w.left, platform::ControllerControl::ButtonOne);
    w.frames(30);
    const long before = tess::allocationCount();
    w.frames(60);
    EXPECT_EQ(tess::allocationCount() - before, 0);
}

}  // namespace

namespace {

struct Ball : PuzzleDetection {
    bool OverPuzzle(const engine::Vector3& pos) override { return engine::magnitude(pos - engine::Vector3(0, 1, 0)) < 0.1f; }
};

}  // namespace

TEST(PlayAllocation, ASteadyFrameOfTheFeedbackViewsAllocatesNothing) {
    GrabWorld w;
    const engine::Vector3 at(0.5f, 1.0f, 0.4f);
    GrabActionFixedJoint* grab = nullptr;
    PieceView& piece = w.LoosePiece<GrabActionFixedJoint>(at, &grab);
    piece.setOnGrid(true);
    engine::SceneObject& edges = piece.object().createChild("Edges");
    auto& colour = piece.object().addComponent<PieceHoverColorView>();
    colour._interactions = piece._cursorInteractions;
    colour._pieceView = &piece;
    auto& outline = piece.object().addComponent<PieceHoverEdgeView>();
    outline._interactions = piece._cursorInteractions;
    outline._grabAction = grab;
    outline._edgeWrapper = &edges;
    piece.object().addComponent<CursorInteractionHaptics>()._cursorInteractions = piece._cursorInteractions;
    // The scene's player with both controllers, the grid lines view over a puzzle at (0, 1, 0),
    // the snap plate, the anchor on the grid and the shaders' hand values.
    Player& player = w.world.createObject("Player").addComponent<Player>();
    Hands& hands = player.object().addComponent<Hands>();
    hands.left.controller = w.left.controller;
    hands.right.controller = w.right.controller;
    player.hands = &hands;
    engine::SceneObject& finderObject = w.world.createObject("SceneFinder");
    finderObject.setActive(false);
    finderObject.addComponent<SceneFinder>()._player = &player;
    finderObject.setActive(true);
    Ball& ball = w.world.createObject("Detection").addComponent<Ball>();
    ball._left = w.left.controller;
    ball._right = w.right.controller;
    auto& lines = w.world.createObject("GridInteraction").addComponent<GridInteractionView>();
    lines._puzzleDetection = &ball;
    lines._gridLines = &w.world.createObject("Lines").transform();
    lines._gridDots = &w.world.createObject("Dots").transform();
    for (int i = 0; i < 4; ++i) {
        w.world.createObject("Line").transform().setParent(lines._gridLines.get(), false);
        w.world.createObject("Dot").transform().setParent(lines._gridDots.get(), false);
    }
    engine::SceneObject& plate = w.world.createObject("SnapPlate");
    auto& snap = plate.addComponent<PuzzleSnapView>();
    snap.autoPlane = &plate.addComponent<AutoPlane>();
    auto& anchor = w.world.createObject("Anchor").addComponent<GridCenterAnchorPositioner>();
    anchor.grid = w.grid;
    anchor.Setup();
    auto& proximity = w.world.createObject("Proximity").addComponent<ProximityShaderHelper>();
    proximity._grid = w.grid;
    proximity._grabVolumeFaceMat = std::make_shared<engine::Material>();
    proximity._grabVolumeEdgeMat = std::make_shared<engine::Material>();
    proximity.Setup();
    w.grid->AddCellAtCoordinate({0, 0, 0}, false);
    // The right hand hovers the piece, the left one goes in and out over the puzzle.
    w.MoveTo(w.right, at);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            w.MoveTo(w.left, engine::Vector3(0.002f * static_cast<float>(i % 10), 1, 0) +
                                 engine::Vector3(i % 20 < 10 ? 0.0f : 0.3f, 0, 0));
            w.frame();
        }
    };
    frames(40);
    ASSERT_TRUE(piece._cursorInteractions->IsHovered());
    ASSERT_TRUE(edges.activeSelf());
    const long before = tess::allocationCount();
    frames(120);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    EXPECT_TRUE(colour.hovered());
}
