// Handling the whole puzzle in the running game on the simulated headset: a controller
// takes hold of the spawned puzzle above its top, the puzzle let go close to its place
// snaps back onto the puzzle centre and far from it stays; calibration finds a table's
// edge in front of the head or stands the play area ahead of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameRun.h"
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
    }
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
