// The promise of play's hot path: once the pools and buffers are warm, picking a placed
// piece up and releasing it onto its cells again, with the frame that follows, allocates
// nothing; nor do the open-palm pull and the gather. Counts every operator new in this
// test program.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "GrabWorld.h"
#include "PullWorld.h"
#include "SolvedBlock.h"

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
