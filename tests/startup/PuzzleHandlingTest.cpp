// Handling the whole puzzle in the running game on the simulated headset: a controller
// takes hold of the spawned puzzle above its top, one or two hands carry and turn it, the
// puzzle let go close to its place snaps back onto the puzzle centre and far from it stays;
// calibration finds a table's edge in front of the head or stands the play area ahead of it;
// the reposition buttons, two fists and RECENTER move the whole play area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameRun.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/puzzle/StageSet.h"
#include "input/Controller.h"
#include "input/HandTracking.h"
#include "input/BoneId.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"
#include "play/RecalibrationService.h"
#include "core/analytics/Analytics.h"
#include "core/framework/SceneFinder.h"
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
std::shared_ptr<Tessorin::Level> FirstLevel(Handling& h, bool squareBase) {
    std::shared_ptr<Tessorin::Level> level;
    for (int i = 0; h.game.state().mainStageSet->TryGetLevel(i, level); ++i)
        if (SquareBase(*level) == squareBase) return level;
    return nullptr;
}

void OpenLevel(Handling& h, bool squareBase) {
    const std::shared_ptr<Tessorin::Level> level = FirstLevel(h, squareBase);
    ASSERT_TRUE(level);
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

TEST(PuzzleHandling, ASpawnStandsTheGridAtOnceOnThePuzzleCentreRaisedForItsSize) {
    Handling h;
    OpenLevel(h, false);
    const Vector3 before = h.center->position();
    const std::shared_ptr<Tessorin::Level> level = FirstLevel(h, true);  // of another size
    ASSERT_TRUE(level);
    Dispatcher::Dispatch(OpenLevelAction(level));
    h.game.frame();
    EXPECT_GT(engine::distance(h.center->position(), before), 0.01f);
    EXPECT_TRUE(Near(h.grid->position(), h.center->position(), 1e-4f));
}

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

TEST(PuzzleHandling, KeepingThePuzzleUprightFirstStandsATiltedPuzzleUp) {
    Handling h;
    OpenLevel(h, false);
    engine::Transform& anchor = *h.game.scene.setup->_puzzleMovement->puzzleAnchor;
    const engine::Quaternion yaw = engine::angleAxis(30, engine::Vec3::up);
    anchor.setRotation(engine::angleAxis(40, engine::Vec3::right) * yaw);
    h.game.scene.setup->_puzzleMovement->setRestrictRotationToYAxis(true);
    EXPECT_LT(engine::angle(anchor.up(), engine::Vec3::up), 0.01f);
    // The shortest turn: the way it faced about the vertical is kept as near as it can be.
    EXPECT_LT(engine::angle(engine::projectOnPlane(anchor.forward(), engine::Vec3::up),
                            engine::projectOnPlane(yaw * engine::Vec3::forward, engine::Vec3::up)),
              0.01f);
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

namespace {

// Where the play area stands: the puzzle anchor, one loose piece, the calibrated pose and
// the puzzle centre that follows it.
struct AreaPose {
    Vector3 anchor, piece, home, center;
    Vector3 homeForward;
};

AreaPose Measure(Handling& h) {
    const CalibrationModel& model = h.game.state().calibrationModel;
    const engine::Transform* anchor = h.game.scene.setup->_puzzleMovement->puzzleAnchor.get();
    Vector3 piece(0);
    for (auto [id, view] : h.game.scene.setup->_pieceCollection->pieces)
        if (!view->onGrid()) {
            piece = view->transform().position();
            break;
        }
    return {anchor->position(), piece, model.puzzlePos(), h.center->position(), model.puzzleForward()};
}

// Calibrates in front of the player and opens a level, whose pieces lie loose round it.
void CalibrateAndOpen(Handling& h) {
    h.game.scene.setup->_calibration->CalibrateAtPlayerCurrentPose();
    h.game.frame();
    h.game.frame();
    ASSERT_TRUE(h.game.state().calibrationModel.HasCalibrated());
    OpenLevel(h, false);
    for (int i = 0; i < 72 * 2; ++i) h.game.frame();  // the pieces settle on their slots
}

// Everything in the area moved by the same turn `q` about `origin` after the shift `d`.
void ExpectMovedTogether(const AreaPose& before, const AreaPose& after, const Vector3& d, float yaw,
                         const Vector3& origin, const char* name, float eps = 2e-3f) {
    const engine::Quaternion q = engine::angleAxis(yaw, engine::Vec3::up);
    auto moved = [&](const Vector3& p) { return origin + q * (p + d - origin); };
    EXPECT_TRUE(Near(after.anchor, moved(before.anchor), eps)) << name << " anchor";
    // The loose piece is also nudged towards its slot meanwhile, by a few millimetres.
    EXPECT_TRUE(Near(after.piece, moved(before.piece), 2 * eps)) << name << " loose piece";
    EXPECT_TRUE(Near(after.home, moved(before.home), eps)) << name << " home";
    EXPECT_TRUE(Near(after.center, moved(before.center), eps)) << name << " puzzle centre";
    EXPECT_TRUE(Near(after.homeForward, q * before.homeForward, 1e-3f)) << name << " facing";
}

}  // namespace

TEST(PlayArea, TheRepositionButtonsDragAndTurnTheAnchorTheLoosePiecesAndTheHomeTogether) {
    struct Case {
        const char* name;
        bool left, right;          // the reposition buttons held
        Vector3 leftTo, rightTo;   // the interaction points' moves while held
        Vector3 moved;             // the area's shift
        float yaw;                 // its turn about the vertical through the hands' midpoint
    };
    const Vector3 d(0.03f, 0, -0.02f);
    const engine::Quaternion q10 = engine::angleAxis(10, engine::Vec3::up);
    const Vector3 halfSpan(0.15f, 0, 0);
    const Case cases[] = {
        {"one controller", false, true, {0, 0, 0}, d, d, 0},
        {"both moved alike move it once", true, true, d, d, d, 0},
        {"both circling", true, true, q10 * -halfSpan + halfSpan, q10 * halfSpan - halfSpan, {0, 0, 0}, 10},
    };
    for (const Case& c : cases) {
        Handling h;
        CalibrateAndOpen(h);
        const Vector3 mid = h.center->position() + Vector3(0, 0.3f, -0.2f);  // clear of the puzzle and pieces
        h.ControllerAt(platform::Side::Left, mid - halfSpan);
        h.ControllerAt(platform::Side::Right, mid + halfSpan);
        h.game.frame();
        h.PointAt(platform::Side::Left, mid - halfSpan);
        h.PointAt(platform::Side::Right, mid + halfSpan);
        for (int i = 0; i < 3; ++i) h.game.frame();
        if (c.left) h.headset().press(platform::Side::Left, platform::ControllerControl::Thumbstick);
        if (c.right) h.headset().press(platform::Side::Right, platform::ControllerControl::Thumbstick);
        h.game.frame();
        ASSERT_TRUE(h.game.state().calibrationModel.isRepositioning()) << c.name;
        const AreaPose before = Measure(h);
        // Five frames to get there, then still.
        for (int i = 1; i <= 5; ++i) {
            const float f = float(i) / 5.0f;
            h.PointAt(platform::Side::Left, mid - halfSpan + c.leftTo * f);
            h.PointAt(platform::Side::Right, mid + halfSpan + c.rightTo * f);
            h.game.frame();
        }
        for (int i = 0; i < 3; ++i) h.game.frame();
        h.headset().releaseAll(platform::Side::Left);
        h.headset().releaseAll(platform::Side::Right);
        h.game.frame();
        EXPECT_FALSE(h.game.state().calibrationModel.isRepositioning()) << c.name;
        ExpectMovedTogether(before, Measure(h), c.moved, c.yaw, mid, c.name);
    }
}

TEST(PlayArea, TwoFistsHeldInThePoseDragTheAnchorTheLoosePiecesAndTheHomeTogether) {
    Handling h;
    CalibrateAndOpen(h);
    h.headset().useHands();
    for (int i = 0; i < 5; ++i) h.game.frame();
    ASSERT_TRUE(HandTracking::I() && HandTracking::I()->IsActive());
    // In front of the chest, clear of the puzzle and its pieces: the left wrist's up axis
    // toward the head, the right one's away from it.
    const Vector3 mid = h.center->position() + Vector3(0, -0.1f, -0.25f);
    const engine::Quaternion upsideDown = engine::angleAxis(180, engine::Vec3::forward);
    const engine::Transform* root = h.game.scene.setup->_player->cameraRig.root.get();
    auto wrists = [&](const Vector3& shift) {
        h.headset().setHandPose(platform::Side::Left, {root->inverseTransformPoint(mid + shift + Vector3(-0.12f, 0, 0)),
                                                       engine::Quaternion(1, 0, 0, 0)});
        h.headset().setHandPose(platform::Side::Right,
                                {root->inverseTransformPoint(mid + shift + Vector3(0.12f, 0, 0)), upsideDown});
    };
    auto fists = [&](float curl) {
        for (const platform::Side side : {platform::Side::Left, platform::Side::Right})
            for (const platform::HandFinger f : {platform::HandFinger::Index, platform::HandFinger::Middle,
                                                 platform::HandFinger::Ring, platform::HandFinger::Pinky})
                h.headset().setFingerCurl(side, f, curl);
    };
    const GameState& game = h.game.state().gameState;
    const CalibrationModel& model = h.game.state().calibrationModel;
    wrists(Vector3(0));
    fists(80);
    h.game.frame();
    const AreaPose before = Measure(h);
    // Held still: the pose is taken after 30 frames and nothing moves.
    for (int i = 0; i < 20; ++i) h.game.frame();
    EXPECT_TRUE(model.isRepositioning());
    EXPECT_FALSE(game.handsInMovePlayareaPose());
    for (int i = 0; i < 20; ++i) h.game.frame();
    EXPECT_TRUE(game.handsInMovePlayareaPose());
    ExpectMovedTogether(before, Measure(h), Vector3(0), 0, mid, "still");
    // Both fists drawn 4 cm to the side over 20 frames: the area follows them, smoothed.
    for (int i = 1; i <= 20; ++i) {
        wrists(Vector3(0.002f * float(i), 0, 0));
        h.game.frame();
    }
    for (int i = 0; i < 10; ++i) h.game.frame();
    const AreaPose after = Measure(h);
    const Vector3 moved = after.anchor - before.anchor;
    EXPECT_GT(moved.x, 0.02f);
    EXPECT_LT(moved.x, 0.041f);
    ExpectMovedTogether(before, after, Vector3(moved.x, 0, 0), 0, mid, "dragged");
    // Opening the fists ends it.
    fists(0);
    h.game.frame();
    EXPECT_FALSE(game.handsInMovePlayareaPose());
    EXPECT_FALSE(model.isRepositioning());
}

namespace {
struct EventRecorder : IAnalyticsTracker {
    std::vector<std::string> sent;
    void TrackEvent(std::string_view name) override { sent.emplace_back(name); }
    void TrackEvent(std::string_view name, const engine::Json&) override { sent.emplace_back(name); }
};
}  // namespace

TEST(PlayArea, RecenterPutsThePlayAreaBackInFrontOfThePlayerOrOntoTheTableInFront) {
    for (const bool table : {false, true}) {
        Handling h;
        CalibrateAndOpen(h);
        auto analytics = std::make_shared<EventRecorder>();
        Analytics::Subscribe(analytics);
        RecalibrationService& recalibration = *h.game.scene.setup->_recalibrationService;
        const CalibrationModel& model = h.game.state().calibrationModel;
        // The area pushed aside and turned, the player turned away from it.
        recalibration.MoveEnvironment({0.3f, 0, 0.2f});
        recalibration.RotateEnvironment(40, model.puzzlePos());
        h.headset().setHeadPose({{0.2f, 1.6f, 0.1f}, engine::angleAxis(-30, engine::Vec3::up)});
        h.game.frame();
        engine::Transform& head = *h.game.scene.setup->_player->cameraRig.head;
        const engine::Transform& rig = *h.game.scene.setup->_player->cameraRig.root;
        if (table) {
            // A table 1.2 by 0.6, its top 0.375 below the head, its near edge 0.2 ahead.
            engine::SceneObject& t = h.game.world.createObject("Table");
            t.transform().setPositionAndRotation(head.position() + head.rotation() * Vector3(0, -0.4f, 0.5f),
                                                 head.rotation());
            t.transform().setLocalScale({1.2f, 0.05f, 0.6f});
            t.addComponent<engine::BoxCollider>();
            h.game.scene.setup->_calibration->_snappableSurfaceLayer |= 1u;  // the default layer
            h.game.frame();
            ASSERT_TRUE(model.canSnapToTable());
        }
        const engine::Quaternion rigBefore = rig.rotation();
        const AreaPose before = Measure(h);
        Dispatcher::Dispatch(RecenterAction());
        h.game.frame();
        h.game.frame();
        const AreaPose after = Measure(h);
        // Onto the target, facing the player, all of the area together.
        EXPECT_TRUE(Near(after.home, model.targetPosDir().first)) << table;
        EXPECT_TRUE(Near(after.homeForward, model.targetPosDir().second)) << table;
        const float yaw = engine::angle(before.homeForward, after.homeForward) *
                          (glm::cross(before.homeForward, after.homeForward).y >= 0 ? 1.0f : -1.0f);
        ExpectMovedTogether(before, after, after.home - before.home, yaw, after.home, table ? "table" : "ahead");
        if (table) {
            // The rig stays where it is; the area lands on the table's near edge.
            EXPECT_LT(engine::angle(rig.rotation(), rigBefore), 0.01f);
            EXPECT_NEAR(after.home.y, head.position().y - 0.375f + 0.005f, 1e-3f);
            EXPECT_EQ(std::count(analytics->sent.begin(), analytics->sent.end(), "SnappedPuzzleToTable"), 1);
        } else {
            // The rig turned the player to stand over the origin looking ahead; the area stands
            // before them, facing back at them.
            EXPECT_NEAR(head.position().x, 0, 1e-3f);
            EXPECT_NEAR(head.position().z, 0, 1e-3f);
            EXPECT_TRUE(Near(after.home, head.position() + Vector3(0, -0.22f, 0.4f)));
            EXPECT_TRUE(Near(after.homeForward, engine::Vec3::back));
            EXPECT_TRUE(analytics->sent.empty());
        }
        Analytics::Clear();
    }
}

TEST(PlayArea, TheRecentreButtonShowsWhenTheMenuIsFarOffTheGazeUntilItIsWellBackOrHidden) {
    Handling h;
    CalibrateAndOpen(h);
    engine::Transform& menu = SceneFinder::I()->centerMenu()->transform();
    const engine::Transform& head = *h.game.scene.setup->_player->cameraRig.head;
    const GameState& game = h.game.state().gameState;
    h.headset().setHeadPose({{0, 1.6f, 0}, engine::Quaternion(1, 0, 0, 0)});
    h.game.frame();
    // The menu stays half a metre ahead of where the head looked first; the head turns.
    const Vector3 menuAt = head.position() + head.forward() * 0.5f;
    struct Step {
        float yaw;
        bool hidePrompt;
        bool shown;
    };
    const Step steps[] = {{0, false, false},  {60, false, false}, {75, false, true}, {55, false, true},
                          {45, false, false}, {75, true, false},  {75, false, true}};
    for (const Step& s : steps) {
        h.game.state().settings.hideRecenterPrompt.Set(s.hidePrompt, true);
        h.headset().setHeadPose({{0, 1.6f, 0}, engine::angleAxis(s.yaw, engine::Vec3::up)});
        menu.setPosition(menuAt);
        h.game.frame();
        menu.setPosition(menuAt);
        h.game.frame();
        EXPECT_EQ(game.recenterButtonVisible, s.shown) << s.yaw << " " << s.hidePrompt;
    }
}
