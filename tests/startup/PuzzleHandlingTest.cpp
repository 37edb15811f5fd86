// Handling the whole puzzle in the running game on the simulated headset: a controller
// takes hold of the spawned puzzle above its top, one or two hands carry and turn it, the
// puzzle let go close to its place snaps back onto the puzzle centre and far from it stays;
// calibration finds a table's edge in front of the head or stands the play area ahead of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameRun.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/puzzle/StageSet.h"
#include "input/Controller.h"
#include "input/Hands.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzleMovement.h"
#include "tests/support/AllocationCounter.h"
#include "engine/core/Transform.h"
#include "engine/io/PersistentData.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "input/Calibration.h"
#include "input/Player.h"
#include "platform/sim/SimulatedHeadset.h"
#include "play/Grid.h"
#include "play/PuzzleGrabInput.h"
#include "play/PuzzlePosition.h"
#include "play/PuzzleSnapService.h"

namespace {

using engine::Vector3;

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) { return engine::distance(a, b) < eps; }

struct Handling {
    engine::TempPersistentData data;
    GameRun game;
    PuzzleGrabInput* grab = nullptr;
    PuzzleSnapService* snap = nullptr;
    engine::Transform* grid = nullptr;
    engine::Transform* center = nullptr;

    Handling() {
        EXPECT_TRUE(game.untilSetupFinished());
        for (int i = 0; i < 72 * 3; ++i) game.frame();  // the title puzzle spawns
        grab = game.world.findObjectOfType<PuzzleGrabInput>();
        snap = game.world.findObjectOfType<PuzzleSnapService>();
        grid = &game.scene.grid->transform();
        center = &game.scene.setup->_puzzelPosition->object().transform();
    }
    platform::SimulatedHeadset& headset() { return game.platform.headset(); }
    // Puts a controller at a world position (the headset reports poses in the rig's frame).
    void ControllerAt(platform::Side side, const Vector3& world) {
        const engine::Transform* root = game.scene.setup->_player->cameraRig.root.get();
        const Vector3 local = root ? root->inverseTransformPoint(world) : world;
        headset().setControllerPose(side, {local, engine::Quaternion(1, 0, 0, 0)});
        placed[side == platform::Side::Left ? 0 : 1] = world;
    }
    // Puts a controller, unturned, so that its interaction point, which sits a little off
    // the controller, lies at a world position; the controller has been placed a frame ago.
    void PointAt(platform::Side side, const Vector3& world) {
        const int i = side == platform::Side::Left ? 0 : 1;
        const Tessorin::Controller& c = *game.scene.setup->_player->hands->GetHand(i == 0 ? Hand::left : Hand::right).controller;
        ControllerAt(side, world - (c.GetInteractionPoint()->position() - placed[i]));
    }
    Vector3 placed[2]{Vector3(0), Vector3(0)};
    // A point inside the grab volume but clear of the pieces: just above the puzzle's top.
    Vector3 AboveTop() {
        const float top = game.scene.setup->_puzzelPosition->GetLoadedBounds().extents.y;
        return center->position() + Vector3(0, top + 0.02f, 0);
    }
    void TakeHold(platform::Side side) {
        ControllerAt(side, AboveTop());
        game.frame();
        headset().setIndexTrigger(side, 1.0f);
        game.frame();
    }
    void LetGo(platform::Side side) {
        headset().setIndexTrigger(side, 0.0f);
        game.frame();
    }
};

}  // namespace

TEST(PuzzleHandling, APuzzleLetGoCloseToItsPlaceSnapsBackAndFarFromItStays) {
    struct Case {
        float offset;
        float yaw;  // a quarter turn snaps only over a square base
        bool snaps;
    };
    for (const Case& c : {Case{0.014f, 0, true}, Case{0.016f, 0, false}, Case{0.01f, 180, true},
                          Case{0.0f, 90, false}, Case{0.0f, 10, true}}) {
        Handling h;
        ASSERT_GT(h.game.scene.grid->Count(), 0);
        const Vector3 size = h.game.scene.setup->_puzzelPosition->GetLoadedBounds().size();
        const bool squareBase = std::fabs(size.x - size.z) < 0.001f;
        const bool snaps = c.yaw == 90 ? squareBase : c.snaps;
        int snapped = 0;
        auto connection = h.snap->OnSnapped.subscribe([&] { ++snapped; });
        h.TakeHold(platform::Side::Right);
        ASSERT_TRUE(h.grab->GrabbingPuzzle(Hand::right)) << c.offset;
        const Vector3 home = h.center->position();
        h.grid->setPositionAndRotation(home + Vector3(c.offset, 0, 0),
                                       engine::angleAxis(c.yaw, engine::Vec3::up) * h.center->rotation());
        h.game.frame();
        EXPECT_FALSE(snapped) << "holding never snaps";
        h.LetGo(platform::Side::Right);
        EXPECT_FALSE(h.grab->GrabbingPuzzle(Hand::right));
        EXPECT_EQ(snapped, snaps ? 1 : 0) << c.offset << " " << c.yaw;
        EXPECT_EQ(Near(h.grid->position(), home, 1e-4f), snaps || c.offset == 0) << c.offset << " " << c.yaw;
        if (snaps) {
            // The grid's axes lie on the centre's nearest axes.
            EXPECT_LT(engine::angle(h.grid->up(), h.center->up()), 0.01f);
            EXPECT_LT(std::min(engine::angle(h.grid->forward(), h.center->forward()),
                               engine::angle(h.grid->forward(), -h.center->forward())),
                      0.01f);
        }
    }
}

TEST(PuzzleHandling, AHandOnAPieceOrAwayFromThePuzzleCannotTakeHold) {
    Handling h;
    h.ControllerAt(platform::Side::Left, h.center->position() + Vector3(0, 2, 0));
    h.game.frame();
    h.headset().setIndexTrigger(platform::Side::Left, 1.0f);
    h.game.frame();
    EXPECT_FALSE(h.grab->GrabbingPuzzle(Hand::left));
    h.LetGo(platform::Side::Left);
    // A controller that slides off the place it took hold of drops the puzzle.
    h.TakeHold(platform::Side::Left);
    ASSERT_TRUE(h.grab->GrabbingPuzzle(Hand::left));
    h.ControllerAt(platform::Side::Left, h.AboveTop() + Vector3(0.09f, 0, 0));
    h.game.frame();
    EXPECT_TRUE(h.grab->GrabbingPuzzle(Hand::left));
    h.ControllerAt(platform::Side::Left, h.AboveTop() + Vector3(0.11f, 0, 0));
    h.game.frame();
    EXPECT_FALSE(h.grab->GrabbingPuzzle(Hand::left));
}

TEST(Calibration, TheTargetStandsOnATablesEdgeFacingThePlayerOrAheadOfTheHead) {
    Handling h;
    Calibration& calibration = *h.game.scene.setup->_calibration;
    CalibrationModel& model = h.game.state().calibrationModel;
    h.headset().setHeadPose({{0, 1.2f, 0}, engine::Quaternion(1, 0, 0, 0)});
    h.game.frame();
    calibration.GetTargetPose();
    const engine::Transform* head = h.game.scene.setup->_player->cameraRig.head.get();
    ASSERT_TRUE(head);
    const Vector3 headPos = head->position();
    EXPECT_FALSE(model.canSnapToTable());
    EXPECT_TRUE(Near(model.targetPosDir().first, headPos + Vector3(0, -0.22f, 0.4f)));
    EXPECT_TRUE(Near(model.targetPosDir().second, {0, 0, -1}));

    // A table 1.2 by 0.6, its top 0.375 below the head, its near edge 0.2 ahead of the head.
    engine::SceneObject& table = h.game.world.createObject("Table");
    table.transform().setPosition(headPos + Vector3(0, -0.4f, 0.5f));
    table.transform().setLocalScale({1.2f, 0.05f, 0.6f});
    table.addComponent<engine::BoxCollider>();
    calibration._snappableSurfaceLayer |= 1u;  // the default layer
    calibration.GetTargetPose();
    EXPECT_TRUE(model.canSnapToTable());
    // On the top, kept 0.21 in from the near edge, just above it, facing the player.
    EXPECT_TRUE(Near(model.targetPosDir().first, headPos + Vector3(0, -0.375f + 0.005f, 0.41f)))
        << model.targetPosDir().first.x << " " << model.targetPosDir().first.y << " " << model.targetPosDir().first.z;
    EXPECT_TRUE(Near(model.targetPosDir().second, {0, 0, -1}));

    int calibrated = 0;
    auto connection = calibration.OnCalibratedManually.subscribe([&] { ++calibrated; });
    calibration.CalibrateAtPlayerCurrentPose();
    h.game.frame();
    h.game.frame();
    EXPECT_EQ(calibrated, 1);
    EXPECT_TRUE(model.HasCalibrated());
    EXPECT_FALSE(calibration.IsCalibrating());
    EXPECT_TRUE(Near(model.puzzlePos(), model.targetPosDir().first));
    EXPECT_TRUE(model.canSnapToTable());
}

namespace {

bool SquareBase(const Tessorin::Level& level) {
    return std::fabs(level.bounds.extents.x - level.bounds.extents.z) < 0.0005f;
}

// Opens the first level of the main campaign whose base is square, or oblong, in puzzle mode
// (so the hands may move the puzzle), and waits for its spawn.
void OpenLevel(Handling& h, bool squareBase) {
    std::shared_ptr<Tessorin::Level> level;
    for (int i = 0; h.game.state().mainStageSet->TryGetLevel(i, level); ++i)
        if (SquareBase(*level) == squareBase) break;
    ASSERT_TRUE(level && SquareBase(*level) == squareBase);
    Dispatcher::Dispatch(OpenLevelAction(level));
    PuzzleLoader& loader = *h.game.scene.setup->_puzzleLoader;
    for (int i = 0; i < 72 * 10 && (loader.IsLoadingPuzzle() || h.game.scene.grid->Count() == 0); ++i) h.game.frame();
    ASSERT_EQ(h.game.state().gameState.mode(), Mode::puzzle);
    ASSERT_GT(h.game.scene.grid->Count(), 0);
}

// Takes hold of the puzzle with both controllers, their interaction points r either side of
// `mid`, and circles them about the vertical through `mid` by `turn` degrees, 5 a frame,
// each keeping its own orientation.
void TurnWithBothHands(Handling& h, const Vector3& mid, float turn, float r = 0.05f) {
    h.ControllerAt(platform::Side::Left, mid);
    h.ControllerAt(platform::Side::Right, mid);
    h.game.frame();
    h.PointAt(platform::Side::Left, mid + Vector3(-r, 0, 0));
    h.PointAt(platform::Side::Right, mid + Vector3(r, 0, 0));
    h.game.frame();
    h.headset().setIndexTrigger(platform::Side::Left, 1.0f);
    h.headset().setIndexTrigger(platform::Side::Right, 1.0f);
    h.game.frame();
    ASSERT_TRUE(h.grab->GrabbingPuzzle(Hand::left) && h.grab->GrabbingPuzzle(Hand::right)) << turn;
    for (float a = 5; a <= turn + 0.1f; a += 5) {
        const engine::Quaternion q = engine::angleAxis(a, engine::Vec3::up);
        h.PointAt(platform::Side::Left, mid + q * Vector3(-r, 0, 0));
        h.PointAt(platform::Side::Right, mid + q * Vector3(r, 0, 0));
        h.game.frame();
    }
    ASSERT_TRUE(h.grab->GrabbingPuzzle(Hand::left) && h.grab->GrabbingPuzzle(Hand::right)) << turn;
}

}  // namespace

TEST(PuzzleHandling, TwoControllersTurnThePuzzleAboutTheVerticalAndItSnapsBackWhenItLooksAtRest) {
    struct Case {
        bool squareBase;
        float turn;
        bool snaps;
    };
    for (const Case& c : {Case{true, 90, true}, Case{false, 180, true}, Case{false, 90, false}}) {
        Handling h;
        OpenLevel(h, c.squareBase);
        int snapped = 0;
        auto connection = h.snap->OnSnapped.subscribe([&] { ++snapped; });
        const engine::Quaternion start = h.grid->rotation();
        const Vector3 home = h.grid->position();
        // Turned about the vertical through the grid's origin, the puzzle stays in its place.
        TurnWithBothHands(h, h.AboveTop(), c.turn);
        EXPECT_NEAR(engine::angle(start, h.grid->rotation()), c.turn, 0.5f) << c.turn;
        EXPECT_TRUE(Near(h.grid->position(), home, 2e-3f)) << c.turn;
        h.headset().setIndexTrigger(platform::Side::Left, 0.0f);
        h.headset().setIndexTrigger(platform::Side::Right, 0.0f);
        h.game.frame();
        EXPECT_EQ(snapped, c.snaps ? 1 : 0) << c.squareBase << " " << c.turn;
        if (c.snaps) {
            EXPECT_TRUE(Near(h.grid->position(), h.center->position(), 1e-4f)) << c.turn;
        }
        EXPECT_NEAR(engine::angle(start, h.grid->rotation()), c.turn, c.snaps ? 1e-2f : 0.5f) << c.turn;
    }
}

TEST(PuzzleHandling, TwoHandsDragByTheirMidpointAndTurnByTheLineBetweenThem) {
    // One frame's move of both hands from r either side of a point above the puzzle; the
    // hands keep their orientation, so only the midpoint and the line between them count.
    struct Case {
        const char* name;
        bool restricted;
        Vector3 left, right;  // the new interaction points, from the old midpoint
        Vector3 moved;        // the midpoint's displacement
        float yaw;            // its turn about the vertical
        float tilt;           // the angle its up axis leaves the vertical by
    };
    const float r = 0.05f;
    const engine::Quaternion q10 = engine::angleAxis(10, engine::Vec3::up);
    const Vector3 lift(0, 0.02f, 0);
    const Case cases[] = {
        {"apart along their line", false, {-0.08f, 0, 0}, {0.08f, 0, 0}, {0, 0, 0}, 0, 0},
        {"both shifted", false, Vector3(-r, 0, 0) + Vector3(0, 0, 0.03f), Vector3(r, 0, 0) + Vector3(0, 0, 0.03f),
         {0, 0, 0.03f}, 0, 0},
        {"circling", false, q10 * Vector3(-r, 0, 0), q10 * Vector3(r, 0, 0), {0, 0, 0}, 10, 0},
        {"circling and tilting", false, q10 * Vector3(-r, 0, 0) - lift, q10 * Vector3(r, 0, 0) + lift, {0, 0, 0}, -1,
         21.8f},
        {"circling and tilting, upright only", true, q10 * Vector3(-r, 0, 0) - lift, q10 * Vector3(r, 0, 0) + lift,
         {0, 0, 0}, 10, 0},
    };
    for (const Case& c : cases) {
        Handling h;
        OpenLevel(h, false);
        h.game.scene.setup->_puzzleMovement->setRestrictRotationToYAxis(c.restricted);
        const Vector3 mid = h.AboveTop();
        TurnWithBothHands(h, mid, 0, r);
        const engine::Quaternion start = h.grid->rotation();
        const Vector3 home = h.grid->position();
        h.PointAt(platform::Side::Left, mid + c.left);
        h.PointAt(platform::Side::Right, mid + c.right);
        h.game.frame();
        ASSERT_TRUE(h.grab->GrabbingPuzzle(Hand::left) && h.grab->GrabbingPuzzle(Hand::right)) << c.name;
        // Turned about the hands' midpoint and dragged with it.
        const engine::Quaternion turn = h.grid->rotation() * engine::inverse(start);
        EXPECT_TRUE(Near(h.grid->position(), mid + c.moved + turn * (home - mid), 1e-3f)) << c.name;
        EXPECT_NEAR(engine::angle(h.grid->up(), engine::Vec3::up), c.tilt, 0.2f) << c.name;
        if (c.yaw >= 0) {
            EXPECT_NEAR(engine::angle(h.grid->rotation(), engine::angleAxis(c.yaw, engine::Vec3::up) * start), 0, 0.2f)
                << c.name;
        }
    }
}

TEST(PuzzleHandling, AHandInTheEditorsCreatingModeNeverMovesThePuzzle) {
    Handling h;
    OpenLevel(h, false);
    const Vector3 mid = h.AboveTop();
    TurnWithBothHands(h, mid, 0);
    Tessorin::Controller& left = *h.game.scene.setup->_player->hands->GetHand(Hand::left).controller;
    left.SetCreating(true);
    const Vector3 home = h.grid->position();
    h.PointAt(platform::Side::Left, mid + Vector3(-0.05f, 0, 0.04f));
    h.game.frame();
    EXPECT_TRUE(Near(h.grid->position(), home, 1e-4f));
    EXPECT_FALSE(left.IsGrabbingPuzzle());
    EXPECT_TRUE(h.game.scene.setup->_player->hands->GetHand(Hand::right).controller->IsGrabbingPuzzle());
}

TEST(PuzzleHandling, OneHandCarriesThePuzzleKeepingItsHoldAndTurnsItTheShortWay) {
    Handling h;
    OpenLevel(h, false);
    h.TakeHold(platform::Side::Right);
    ASSERT_TRUE(h.grab->GrabbingPuzzle(Hand::right));
    const Vector3 hold = h.AboveTop();
    const Vector3 offset = h.grid->position() - hold;
    // Carried by 0.2 over a few frames: the grid keeps its offset from the hand.
    for (int i = 1; i <= 4; ++i) {
        h.ControllerAt(platform::Side::Right, hold + Vector3(0.05f * i, 0, 0));
        h.game.frame();
    }
    EXPECT_TRUE(Near(h.grid->position(), hold + Vector3(0.2f, 0, 0) + offset, 1e-3f));
    EXPECT_TRUE(h.game.scene.setup->_player->hands->GetHand(Hand::right).controller->IsGrabbingPuzzle());

    // Turns of the hand, written both ways a rotation can be (q and -q): 40 degrees turns the
    // puzzle 40 about the hand, 60 in one frame is a jump and is ignored.
    struct Case {
        float degrees;
        bool negativeW;
        float turned;
    };
    const Vector3 at = hold + Vector3(0.2f, 0, 0);
    for (const Case& c : {Case{40, false, 40}, Case{40, true, 40}, Case{10, true, 10}, Case{60, false, 0}}) {
        h.ControllerAt(platform::Side::Right, at);
        h.game.frame();
        const engine::Quaternion before = h.grid->rotation();
        engine::Quaternion q = engine::angleAxis(c.degrees, engine::Vec3::up);
        if (c.negativeW) q = -q;
        const engine::Transform* root = h.game.scene.setup->_player->cameraRig.root.get();
        h.headset().setControllerPose(platform::Side::Right, {root->inverseTransformPoint(at), q});
        h.game.frame();
        EXPECT_NEAR(engine::angle(before, h.grid->rotation()), c.turned, 0.5f) << c.degrees << " " << c.negativeW;
        h.headset().setControllerPose(platform::Side::Right, {root->inverseTransformPoint(at), engine::Quaternion(1, 0, 0, 0)});
        h.game.frame();
        h.grid->setRotation(before);
    }
}

TEST(PuzzleHandling, CarryingAndTurningThePuzzleWithBothHandsAllocatesNothingPerFrame) {
    Handling h;
    OpenLevel(h, false);
    const Vector3 mid = h.AboveTop();
    const float r = 0.05f;
    h.ControllerAt(platform::Side::Left, mid + Vector3(-r, 0, 0));
    h.ControllerAt(platform::Side::Right, mid + Vector3(r, 0, 0));
    h.game.frame();
    h.headset().setIndexTrigger(platform::Side::Left, 1.0f);
    h.headset().setIndexTrigger(platform::Side::Right, 1.0f);
    h.game.frame();
    ASSERT_TRUE(h.grab->GrabbingPuzzle(Hand::left) && h.grab->GrabbingPuzzle(Hand::right));
    auto carry = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const engine::Quaternion q = engine::angleAxis(float(i % 20), engine::Vec3::up);
            const Vector3 shift(0.001f * float(i % 10), 0, 0);
            h.ControllerAt(platform::Side::Left, mid + shift + q * Vector3(-r, 0, 0));
            h.ControllerAt(platform::Side::Right, mid + shift + q * Vector3(r, 0, 0));
            h.game.frame();
        }
    };
    carry(0, 30);  // warm
    const long before = tess::allocationCount();
    carry(30, 60);
    EXPECT_EQ(tess::allocationCount() - before, 0);
    EXPECT_TRUE(h.grab->GrabbingPuzzle(Hand::left) && h.grab->GrabbingPuzzle(Hand::right));
}
