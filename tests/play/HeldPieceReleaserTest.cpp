// Letting go of pieces a tracked hand left behind: one frame after hand tracking turns
// off, inactive loose pieces get their release (here: onto the free cell below them);
// active ones, held by a controller or by nothing, stay as they are. The check runs on
// the shared routine host beside other routines and stops only its own.
#include <gtest/gtest.h>

#include <memory>

#include "GrabWorld.h"
#include "core/framework/StaticBehaviour.h"
#include "engine/core/Log.h"
#include "play/HeldPieceReleaser.h"

namespace {

constexpr const char* kReleaseLine = "[HeldPieceReleaser] Piece was released forcefully after switching to controllers";

struct ReleaseWorld : GrabWorld {
    engine::log::Capture log;
    std::unique_ptr<HeldPieceReleaser> releaser = std::make_unique<HeldPieceReleaser>(&pieces);

    explicit ReleaseWorld(bool hands = true) {
        for (int x = 0; x < 3; ++x) grid->AddCellAtCoordinate({x, 0, 0}, false);
        if (hands) platform->useHands();
        frames(2);
    }
    // A loose piece just off the free cell x, where a release would snap it.
    PieceView& OverCell(int x) {
        return LoosePiece<GrabActionFixedJoint>(grid->transform().position() + engine::Vector3(0.03f * x + 0.005f, 0, 0));
    }
    // A piece the tracked hand took out of the scene with it.
    PieceView& LeftInactive(int x) {
        PieceView& piece = OverCell(x);
        piece.object().setActive(false);
        return piece;
    }
    std::size_t ReleaseLines() const {
        std::size_t n = 0;
        for (const engine::log::Line& line : log.lines()) n += line.text == kReleaseLine;
        return n;
    }
};

TEST(HeldPieceReleaser, TrackingLostLetsGoOfTrackedHandPiecesOneFrameLaterButNotControllerHeldOnes) {
    ReleaseWorld w;
    PieceView& left = w.LeftInactive(0);
    PieceView& free = w.OverCell(1);
    PieceView& taken = w.OverCell(2);
    w.frame();

    w.platform->useControllers();
    w.MoveTo(w.right, taken.transform().position());
    w.frame();  // tracking turns off in this frame; the check waits for the next
    EXPECT_EQ(w.ReleaseLines(), 0u);
    EXPECT_FALSE(left.onGrid());

    w.Press(w.right, platform::ControllerControl::IndexTrigger);
    w.frame();  // the controller takes hold before the check runs
    EXPECT_EQ(w.ReleaseLines(), 1u);
    EXPECT_TRUE(left.onGrid());
    EXPECT_FALSE(free.onGrid());
    EXPECT_TRUE(taken.IsHeld());

    w.frames(5);
    EXPECT_EQ(w.ReleaseLines(), 1u);
    EXPECT_TRUE(taken.IsHeld());
}

TEST(HeldPieceReleaser, NothingIsLetGoWithoutAnInactivePieceOrWhenTrackingTurnsOn) {
    struct Case {
        const char* what;
        bool startWithHands, inactivePiece;
    } cases[] = {
        {"hands to controllers holding nothing", true, false},
        {"controllers to hands", false, true},
    };
    for (const Case& c : cases) {
        ReleaseWorld w(c.startWithHands);
        PieceView& piece = c.inactivePiece ? w.LeftInactive(0) : w.OverCell(0);
        w.frame();
        if (c.startWithHands) w.platform->useControllers();
        else w.platform->useHands();
        w.frames(4);
        EXPECT_EQ(w.ReleaseLines(), 0u) << c.what;
        EXPECT_FALSE(piece.onGrid()) << c.what;
    }
}

TEST(HeldPieceReleaser, StopsOnlyItsOwnCheckOnTheSharedHost) {
    ReleaseWorld w;
    w.LeftInactive(0);
    int otherFrames = 0;
    StaticRoutines other;
    other.Start([](int& frames) -> engine::Routine {
        for (;;) {
            ++frames;
            co_await engine::next_frame();
        }
    }(otherFrames));

    // A second switch before the first check ran replaces it: the piece is let go once.
    w.releaser->CheckIfStillholidingPiecesNextFrame(false);
    w.releaser->CheckIfStillholidingPiecesNextFrame(false);
    w.frames(3);
    EXPECT_EQ(w.ReleaseLines(), 1u);

    // The releaser going with a check pending takes only that check with it.
    w.LeftInactive(1);
    w.releaser->CheckIfStillholidingPiecesNextFrame(false);
    w.releaser.reset();
    const int before = otherFrames;
    w.frames(3);
    EXPECT_EQ(w.ReleaseLines(), 1u);
    EXPECT_EQ(otherFrames, before + 3);
}

}  // namespace
