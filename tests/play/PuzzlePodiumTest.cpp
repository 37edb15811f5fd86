// The podium: the plate sized from the loaded bounds and kept behind the parent's origin,
// a square base standing as a diamond, the plate easing while the puzzle centre moves at
// once, the editor freezing the targets, and the level angle turning only the centre.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelWorld.h"
#include "tests/support/AllocationCounter.h"
#include "core/base/Globals.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "interaction/AutoPlane.h"
#include "play/PuzzlePodium.h"

namespace {

using engine::Vector3;
constexpr float G = Globals::GridSize;

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return engine::distance(a, b) < eps; }
bool Same(const engine::Quaternion& a, const engine::Quaternion& b) { return engine::angle(a, b) < 0.01f; }

// The plate is a child of the puzzle area and the podium sits on the area itself, so the local
// positions and turns checked below are relative to the area. The fields are wired by hand before
// the first frame runs.
struct PodiumWorld : LevelWorld {
    AutoPlane* plane = nullptr;
    PuzzlePodium* podium = nullptr;

    PodiumWorld() {
        plane = &puzzleArea.createChild("PuzzleBase").addComponent<AutoPlane>();
        podium = &puzzleArea.addComponent<PuzzlePodium>();
        podium->_puzzlePosition = position;
        podium->_plane = plane;
        podium->_puzzleCenter = &puzzleCenter.transform();
    }
    // Takes counts of cells and stores the bounds straight on the puzzle position, so the grid
    // itself stays empty: 3 x 2 x 3 cells become a box of 0.09 x 0.06 x 0.09 round the origin.
    void Cells(int x, int y, int z) { position->SetLoadedLocalBounds(engine::Bounds::fromCenterSize({}, Vector3(x, y, z) * G)); }
    // A frame long enough for the plate to cover all its way.
    void Settle() { frames(1, 0.25f); }
};

}  // namespace

// Each side of the plate is cells * 0.03 plus the margin of 0.095: 3 cells give 0.185, 4 give
// 0.215 and 2 give 0.155. The longer side goes to size.x whether it lies along x or z. A straight
// plate is set back by half its longer side, 0.215 / 2 = 0.1075; a diamond by half its diagonal
// plus 0.03, about 0.161. The centre stands half the puzzle's height, half the margin and 0.01 up:
// 0.03 + 0.0475 + 0.01 = 0.0875 for two layers.
TEST(PuzzlePodium, ThePlateIsSizedFromTheBoundsAndASquareBaseStandsAsADiamond) {
    struct Case {
        int x, y, z;
        bool square;
        engine::Vector2 size;
        float plateZ, centreY;
    };
    const float b = Globals::PuzzleBoundsMargin;
    for (const Case& c : {Case{3, 2, 3, true, {0.185f, 0.185f}, -(0.185f / std::sqrt(2.0f) + 0.03f), 0.0875f},
                          Case{2, 2, 4, false, {0.215f, 0.155f}, -0.1075f, 0.03f + b / 2 + 0.01f},
                          Case{4, 1, 2, false, {0.215f, 0.155f}, -0.1075f, 0.015f + b / 2 + 0.01f}}) {
        SCOPED_TRACE(std::to_string(c.x) + "x" + std::to_string(c.y) + "x" + std::to_string(c.z));
        PodiumWorld w;
        w.Cells(c.x, c.y, c.z);
        w.Settle();
        EXPECT_EQ(w.podium->BaseIsSquare(), c.square);
        EXPECT_NEAR(w.plane->size.x, c.size.x, 1e-5f);
        EXPECT_NEAR(w.plane->size.y, c.size.y, 1e-5f);
        // The plate and the centre must share one turn. The quaternion is written w first, so (1,
        // 0, 0, 0) means no turn.
        const engine::Quaternion turn = c.square ? engine::euler(0, 45, 0) : engine::Quaternion(1, 0, 0, 0);
        const engine::Transform& p = w.plane->transform();
        EXPECT_TRUE(Near(p.localPosition(), {0, 0.01f, c.plateZ})) << p.localPosition().z;
        EXPECT_TRUE(Same(p.localRotation(), turn));
        const engine::Transform& centre = w.puzzleCenter.transform();
        EXPECT_TRUE(Near(centre.localPosition(), {0, c.centreY, c.plateZ})) << centre.localPosition().y;
        EXPECT_TRUE(Same(centre.localRotation(), turn));
    }
}

TEST(PuzzlePodium, ThePlateEasesWhileThePuzzleCentreTakesItsPlaceAtOnce) {
    PodiumWorld w;
    w.Cells(2, 2, 4);
    // Starting from a known size makes half the way (0.1 + 0.215) / 2 = 0.1575; height and depth
    // ease from 0 by the same half.
    w.plane->size = {0.1f, 0.1f};
    w.frames(1, 0.1f);  // half of the way
    EXPECT_NEAR(w.plane->size.x, (0.1f + 0.215f) / 2, 1e-5f);
    EXPECT_TRUE(Near(w.plane->transform().localPosition(), {0, 0.005f, -0.1075f / 2}));
    EXPECT_TRUE(Near(w.puzzleCenter.transform().localPosition(), {0, 0.03f + 0.0475f + 0.01f, -0.1075f}));

    // In the editor, where the frame leaves the targets alone, the routine sets them and
    // eases until the plate has its size.
    w.state.gameState.setMode(Mode::editor);
    engine::RoutineHandle routine = w.podium->startRoutine(w.podium->SetPlanePositionAsync(
        engine::Bounds::fromCenterSize({}, Vector3(3, 2, 3) * G)));
    // No frame has run since startRoutine, so the targets must be set in the part of the routine
    // that runs at once, before its first wait.
    EXPECT_TRUE(w.podium->BaseIsSquare());
    // The cap of 600 frames lets a routine that does not end fail the next check instead of
    // hanging the test.
    for (int i = 0; i < 600 && w.podium->isRunning(routine); ++i) w.frames(1);
    EXPECT_FALSE(w.podium->isRunning(routine));
    EXPECT_NEAR(w.plane->size.x, 0.185f, 1e-5f);
}

TEST(PuzzlePodium, InTheEditorTheTargetsFreezeAndASquareBaseIsNotTurnedUntilPlayResumes) {
    PodiumWorld w;
    w.Cells(2, 2, 4);
    w.Settle();
    w.state.gameState.setMode(Mode::editor);
    w.Cells(3, 2, 3);  // the loaded bounds change, the editor does not follow them
    w.Settle();
    EXPECT_NEAR(w.plane->size.x, 0.215f, 1e-5f);
    // Built square in the editor: sized, not turned.
    w.podium->SetPlanePositionFromBounds(engine::Bounds::fromCenterSize({}, Vector3(3, 2, 3) * G));
    w.Settle();
    EXPECT_TRUE(w.podium->BaseIsSquare());
    EXPECT_NEAR(w.plane->size.x, 0.185f, 1e-5f);
    EXPECT_TRUE(Same(w.plane->transform().localRotation(), engine::Quaternion(1, 0, 0, 0)));
    EXPECT_TRUE(Same(w.puzzleCenter.transform().localRotation(), engine::Quaternion(1, 0, 0, 0)));
    w.state.gameState.setMode(Mode::puzzle);
    w.Settle();
    EXPECT_TRUE(Same(w.plane->transform().localRotation(), engine::euler(0, 45, 0)));
}

TEST(PuzzlePodium, TheLevelAngleTurnsOnlyThePuzzleCentreAndIsNotAddedUpFrameAfterFrame) {
    PodiumWorld w;
    w.puzzleArea.transform().setRotation(engine::euler(0, 10, 0));
    const auto level = w.read(R"({"meta":{"name":"L","id":"L","difficulty":"easy","puzzleFormatVersion":1,"angle":30},)"
                              R"("grid":[[0,0,0]],"pieces":[]})");
    w.state.activeLevel.setLevel(level);
    w.Cells(2, 2, 4);
    w.Settle();
    // A second frame would show an angle that piles up: 10 for the area plus 30 for the level must
    // stay 40, where adding the level's again would give 70.
    w.Settle();
    EXPECT_TRUE(Same(w.puzzleCenter.transform().rotation(), engine::euler(0, 40, 0)));
    EXPECT_TRUE(Same(w.plane->transform().rotation(), engine::euler(0, 10, 0)));
    EXPECT_TRUE(Near(w.puzzleCenter.transform().localPosition(), {0, 0.0875f, -0.1075f}));
}

TEST(PuzzlePodium, ItsFramesAllocateNothing) {
    PodiumWorld w;
    w.Cells(3, 2, 3);
    // Allocations made in the first frames are left out of the count.
    w.frames(10);
    const long before = tess::allocationCount();
    w.frames(60);
    EXPECT_EQ(tess::allocationCount() - before, 0);
}
