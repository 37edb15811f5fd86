// Where the puzzle stands: its measured and loaded bounds, the grid placed on the puzzle
// centre (with the level angle), on the centre's nearest axes or before the calibrated
// play position; the slots for loose pieces; and the nudge back towards them.
#include <gtest/gtest.h>

#include <vector>

#include "LevelWorld.h"
#include "core/base/Globals.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "play/PiecePositionService.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"

namespace {

using engine::Vector3;
constexpr float G = Globals::GridSize;

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return engine::distance(a, b) < eps; }
bool Same(const engine::Quaternion& a, const engine::Quaternion& b) { return engine::angle(a, b) < 0.01f; }

// A row of three cells along the grid's x axis.
void AddRow(Grid& grid) {
    // Cell centres lie at x = 0, G and 2G, so the row measures 3G x G x G and its middle is at x =
    // G.
    for (int x = 0; x < 3; ++x) grid.AddCellAtCoordinate({x, 0, 0}, false);
}

}  // namespace

TEST(PuzzlePositionBounds, NothingToMeasureBeforeSetUpOrWithoutCells) {
    LevelWorld w;
    PuzzlePosition& fresh = w.world.createObject("Fresh").addComponent<PuzzlePosition>();
    fresh.grid = w.grid;
    fresh.gridCells = w.grid->gridCellsParent;
    AddRow(*w.grid);
    // The row already exists here, so the zero extents come from the missing set-up and not from
    // an empty grid.
    EXPECT_EQ(fresh.GetLocalBounds().extents, Vector3(0));
    w.grid->Clear();
    // The opposite case: this position is set up but has no cells left, and its centre falls back
    // to the grid's own place.
    const engine::Bounds none = w.position->GetLocalBounds();
    EXPECT_EQ(none.extents, Vector3(0));
    EXPECT_TRUE(Near(w.position->GetBoundsCenter(false), w.grid->transform().position()));
}

// The yaw is rounded to the nearest quarter turn before measuring, so the box stays tight instead
// of growing with the slant. 37 degrees rounds to 0 and keeps the long side of 1.5G on x; 50
// rounds to 90 and puts it on z.
TEST(PuzzlePositionBounds, AYawedGridIsMeasuredInItsNearestAxisAlignedTurn) {
    struct Case {
        float yaw;
        Vector3 extents;
    };
    for (const Case& c : {Case{0, {1.5f * G, G / 2, G / 2}}, Case{37, {1.5f * G, G / 2, G / 2}},
                          Case{50, {G / 2, G / 2, 1.5f * G}}, Case{90, {G / 2, G / 2, 1.5f * G}}}) {
        LevelWorld w;
        AddRow(*w.grid);
        w.grid->transform().setRotation(engine::euler(0, c.yaw, 0));
        // Measuring turns the grid for a moment, so its place is noted first to prove that it is
        // put back.
        const Vector3 before = w.grid->transform().position();
        const engine::Bounds b = w.position->GetLocalBounds();
        EXPECT_TRUE(Near(b.extents, c.extents)) << c.yaw;
        // The grid is back where it was; the marker marks the row's middle cell.
        EXPECT_TRUE(Near(w.grid->transform().position(), before)) << c.yaw;
        // The centre must follow the real yaw, not the rounded one: at 37 degrees the middle cell
        // lies off the axis that the extents were measured on.
        EXPECT_TRUE(Near(w.position->GetBoundsCenter(false), w.grid->gridCellsParent->transformPoint({G, 0, 0}))) << c.yaw;
    }
}

TEST(PuzzlePositionBounds, EmptyStoredBoundsAreMeasuredOnceTheCellsExistAndKept) {
    LevelWorld w;
    w.position->SetLoadedLocalBounds({});
    // This zero must not be kept as the answer, or the row added next would go unmeasured.
    EXPECT_FLOAT_EQ(w.position->GetLoadedRadius(), 0);  // nothing to measure yet
    AddRow(*w.grid);
    // The radius is half the diagonal of the box: sqrt(1.5 * 1.5 + 0.5 * 0.5 + 0.5 * 0.5) = about
    // 1.66 times G.
    const float radius = engine::magnitude(Vector3(1.5f * G, G / 2, G / 2));
    EXPECT_NEAR(w.position->GetLoadedRadius(), radius, 1e-5f);
    // A cell at x = 5 would stretch a fresh measurement to six cells and about 3.08G, so an
    // unchanged radius shows that the stored bounds are used.
    w.grid->AddCellAtCoordinate({5, 0, 0}, false);
    EXPECT_NEAR(w.position->GetLoadedRadius(), radius, 1e-5f);
}

TEST(PuzzlePositionPlacing, RecentringTakesTheCentresPoseWithOrWithoutTheLevelAngle) {
    LevelWorld w;
    w.puzzleCenter.transform().setRotation(engine::euler(0, 20, 0));
    // The tilt of 10 degrees has to vanish: the grid takes the centre's turn outright and does not
    // add to its own. With the level angle, that is 20 + 90 = 110 degrees about y.
    w.grid->transform().setPositionAndRotation({1, 2, 3}, engine::euler(10, 0, 0));
    w.position->SetAngle(90);
    w.position->RecenterPuzzle(false);
    EXPECT_TRUE(Near(w.grid->transform().position(), w.puzzleCenter.transform().position()));
    EXPECT_TRUE(Same(w.grid->transform().rotation(), engine::euler(0, 20, 0)));
    w.position->RecenterPuzzle(true);
    EXPECT_TRUE(Same(w.grid->transform().rotation(), engine::euler(0, 110, 0)));
}

// The grid's yaw goes to the closest quarter turn: 10 falls to 0, 100 to 90, and -80 to -90, which
// is the same turn as 270.
TEST(PuzzlePositionPlacing, SnappingToTheClosestAngleLandsExactlyOnTheCentresAxes) {
    struct Case {
        float yaw, landsAt;
    };
    for (const Case& c : {Case{10, 0}, Case{100, 90}, Case{-80, 270}}) {
        LevelWorld w;
        w.grid->transform().setPositionAndRotation({0.2f, 1.3f, 0.1f}, engine::euler(0, c.yaw, 0));
        w.position->RecenterAndSnapToClosestAngle();
        EXPECT_TRUE(Near(w.grid->transform().position(), w.puzzleCenter.transform().position())) << c.yaw;
        EXPECT_TRUE(Same(w.grid->transform().rotation(), engine::euler(0, c.landsAt, 0))) << c.yaw;
    }
}

TEST(PuzzlePositionPlacing, AroundTheCalibrationTheGridStandsBackAndUpTurnedAQuarter) {
    LevelWorld w;
    w.state.calibrationModel.SetNewCalibrationValues({0, 1, 1}, {0, 0, 1});
    w.position->RecenterAroundCalibration(0.06f, 0.12f);
    // From the calibrated point {0, 1, 1}, 0.06 back against the direction +z gives z = 0.94, and
    // 0.12 up gives y = 1.12.
    EXPECT_TRUE(Near(w.grid->transform().position(), {0, 1.12f, 0.94f}));
    EXPECT_TRUE(Same(w.grid->transform().rotation(), engine::euler(0, -90, 0)));
}

TEST(PuzzlePositionEditor, CalculatedBoundsFollowTheCellsOnlyInTheEditor) {
    LevelWorld w;
    AddRow(*w.grid);
    w.frames(1);
    EXPECT_EQ(w.position->GetCalculatedLocalBounds().extents, Vector3(0));
    w.state.gameState.setMode(Mode::editor);
    // The mode is switched before the fourth cell is added, and a frame has to pass before the
    // bounds are read: four cells then measure 4G along x.
    w.grid->AddCellAtCoordinate({3, 0, 0}, false);
    w.frames(1);
    EXPECT_TRUE(Near(w.position->GetCalculatedLocalBounds().size(), {4 * G, G, G}));
}

TEST(LoosePieceSlots, FourSlotsRunTopRightBottomLeftAsSeenFromTheHead) {
    LevelWorld w;
    w.slots->transform().setPosition({0, 1.6f, 1});  // straight in front of the head
    w.frames(2);                                     // finds the head, then faces it
    std::vector<Vector3> slots;
    // Four slots stand 90 degrees apart on a circle of 0.3, clockwise for the head, whose right is
    // +x because it looks along +z.
    w.slots->GetPositions(4, 0.3f, slots);
    const Vector3 c = w.slots->transform().position();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_TRUE(Near(slots[0], c + Vector3(0, 0.3f, 0)));
    EXPECT_TRUE(Near(slots[1], c + Vector3(0.3f, 0, 0)));
    EXPECT_TRUE(Near(slots[2], c + Vector3(0, -0.3f, 0)));
    EXPECT_TRUE(Near(slots[3], c + Vector3(-0.3f, 0, 0)));
}

// The arch has 1.5 times the asked radius, 0.3 * 1.5 = 0.45, and spreads the slots over half a
// circle from left to right, both ends included. Three slots are thus 90 degrees apart.
TEST(LoosePieceSlots, ANearFloorTurnsTheRingIntoAWiderArchOverTheTop) {
    LevelWorld w;
    engine::SceneObject& floor = w.world.createObject("Floor");
    floor.setLayer(w.world.layers().layer("Floor"));
    floor.addComponent<engine::BoxCollider>().setSize({4, 0.01f, 4});
    // The box is 0.01 thick, so this centre puts its top at 1.4, which is 0.2 below the slots'
    // centre. A ring of 0.3 would reach under it.
    floor.transform().setPosition({0, 1.4f - 0.005f, 0});
    w.slots->performFloorHeightCheck = true;
    w.slots->_floor = w.world.layers().mask({"Floor"});
    w.slots->transform().setPosition({0, 1.6f, 1});
    w.frames(2);
    std::vector<Vector3> slots;
    w.slots->GetPositions(3, 0.3f, slots);
    const Vector3 c = w.slots->transform().position();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(Near(slots[0], c + Vector3(-0.45f, 0, 0)));  // from the head's left
    EXPECT_TRUE(Near(slots[1], c + Vector3(0, 0.45f, 0)));
    EXPECT_TRUE(Near(slots[2], c + Vector3(0.45f, 0, 0)));
    w.slots->GetPositions(0, 0.3f, slots);  // none asked for still gives the two ends
    EXPECT_EQ(slots.size(), 2u);
    floor.transform().setPosition({0, 0, 0});  // far below: the plain ring
    // No frame runs after the floor has moved, so GetPositions itself has to look for the floor on
    // each call. The first slot tells the shapes apart: top for the ring, left end for the arch.
    w.slots->GetPositions(3, 0.3f, slots);
    EXPECT_TRUE(Near(slots[0], c + Vector3(0, 0.3f, 0)));
}

// The puzzle is 1 m from the head, so the first two cases put the limit for extra distance between
// 0.3 and 0.5. The last case is also 1 m away (0.985 and 0.174 are the sine and cosine of 80
// degrees), so its angle alone must bring the nudge.
TEST(LoosePieceNudge, StrayPiecesAreNudgedTowardsTheirSlotOthersKeepTheirDrag) {
    struct Case {
        const char* name;
        Vector3 at;  // relative to the head, which looks along +z at the grid 1 m ahead
        bool nudged;
    };
    for (const Case& c : {Case{"0.5 farther than the puzzle", {0, 0, 1.5f}, true},
                          Case{"0.3 farther", {0, 0, 1.3f}, false},
                          Case{"just behind the head", {0, 0, -0.01f}, true},
                          Case{"80 degrees off the line", {0.985f, 0, 0.174f}, true}}) {
        LevelWorld w;
        w.puzzleCenter.transform().setPosition({0, 1.6f, 1});
        w.grid->transform().setPosition({0, 1.6f, 1});
        PiecePositionService& service = w.world.createObject("PiecePositions").addComponent<PiecePositionService>();
        service.Setup(w.pieces, w.position);
        Tessorin::Piece model;
        model.id = "P";
        model.localRot = engine::kIdentity;
        PieceView* view = w.pieces->CreatePiece(model, false, false);
        view->AddSegment(Vector3(0), {0, 0, 0}, false);
        view->PositionPiece(w.head->position() + c.at);
        engine::Rigidbody& body = *view->rigidBody;
        // The body starts at rest, so whatever speed it has after the single step was given to it
        // in that step.
        body.setVelocity(Vector3(0));
        body.setAngularDrag(0.5f);
        w.world.step(w.world.clock().fixedDeltaTime());
        std::vector<Vector3> slots;
        w.position->GetPiecePositionsAroundPuzzle(1, 0.1f, slots);
        if (c.nudged) {
            EXPECT_FLOAT_EQ(body.angularDrag(), PiecePositionService::ForceAngularDrag) << c.name;
            // Just the direction is tested: a positive dot product means that the piece moves
            // towards its slot, however strong the nudge is.
            EXPECT_GT(glm::dot(body.velocity(), slots[0] - view->segmentParent->child(0)->position()), 0) << c.name;
        } else {
            EXPECT_FLOAT_EQ(body.angularDrag(), PiecePositionService::DefaultAngularDrag) << c.name;
            // A falling piece would be faster than this after one step, so the check also shows
            // that gravity leaves loose pieces alone.
            EXPECT_LT(engine::magnitude(body.velocity()), 1e-4f) << c.name;
        }
    }
}
