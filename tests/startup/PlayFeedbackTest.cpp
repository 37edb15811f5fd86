// What the running game shows of play, on the simulated headset: the grid takes its solved
// look when the scripted player fills it, the podium's plate spreads its corner marks
// while the held puzzle may snap back, each controller's pincer closes as its
// own trigger goes down, and the move arrow stands between the tracked hands in the move
// pose.
#include <gtest/gtest.h>

#include <cmath>

#include "../play_support/ScriptedPlayer.h"
#include "GameRun.h"
#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/models/ColorTheme.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/PersistentData.h"
#include "input/ControllerSetup.h"
#include "input/HandMoveView.h"
#include "input/HandTracking.h"
#include "input/PincerArrowView.h"
#include "input/Player.h"
#include "interaction/AutoPlane.h"
#include "platform/sim/SimulatedHeadset.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzleGrabInput.h"
#include "play/PuzzlePosition.h"
#include "play/PuzzleSnapService.h"
#include "play/PuzzleSnapView.h"

namespace {

using engine::Vector3;

// Compares all four channels, alpha included, each within 1e-5, so rounding on the way through the
// material does not fail a match while a different theme colour does.
bool SameColour(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

// Members are built in the order declared and destroyed in reverse, so the temporary data folder
// and the log capture are in place before the game starts and outlast it.
struct Game {
    engine::TempPersistentData data;
    engine::log::Capture quiet;
    GameRun game;

    // A constructor cannot use ASSERT_*, which returns from the function, so a failed set-up is
    // only recorded here and the test body still runs. The 216 frames come after set-up has
    // finished.
    Game() {
        EXPECT_TRUE(game.untilSetupFinished());
        for (int i = 0; i < 72 * 3; ++i) game.frame();  // the title puzzle spawns
    }
    platform::SimulatedHeadset& headset() { return game.platform.headset(); }
    void frame() { game.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame();
    }
    // Takes a world position and turns it into the rig root's local space, because the headset
    // reports poses relative to the rig. Without a root the position passes through unchanged. The
    // game sees the new pose only when a later frame runs.
    void ControllerAt(platform::Side side, const Vector3& world) {
        const engine::Transform* root = game.scene.setup->_player->cameraRig.root.get();
        headset().setControllerPose(side, {root ? root->inverseTransformPoint(world) : world, engine::Quaternion(1, 0, 0, 0)});
    }
};

}  // namespace

TEST(PlayFeedback, TheGridTakesItsSolvedLookWhenTheLastPieceFillsIt) {
    Game g;
    State& state = g.game.state();
    const ColorTheme theme;
    // Held by reference and read again at each check, so every comparison sees the material's
    // colour at that moment.
    const engine::MaterialPtr& material = g.game.scene.setup->_gridMat;
    EXPECT_TRUE(SameColour(material->color(), theme.gridUnsolved));
    std::shared_ptr<Tessorin::Level> level = state.mainStageSet->stages.Get(0)->levels.Get(0);
    Dispatcher::Dispatch(OpenLevelAction(level));
    PuzzleLoader& loader = *g.game.scene.setup->_puzzleLoader;
    // Waits for both conditions, since an idle loader with an empty grid would not mean that the
    // level is there. The limit of 720 frames turns a stuck load into a failed assertion instead
    // of a hang.
    for (int i = 0; i < 72 * 10 && (loader.IsLoadingPuzzle() || g.game.scene.grid->Count() == 0); ++i) g.game.frame();
    ASSERT_FALSE(loader.IsLoadingPuzzle());
    EXPECT_TRUE(SameColour(material->color(), theme.gridUnsolved));
    ScriptedPlayer::Options options;
    // The player must count time in the same steps as the game, or its movements would run at
    // another pace than the frames it drives.
    options.frameSeconds = GameRun::FrameSeconds;
    // The player advances the game through this callback, so Solve runs whole game frames inside a
    // single call.
    ScriptedPlayer player(g.headset(), [&] { g.game.frame(); }, options);
    PieceCollection& pieces = *g.game.scene.setup->_pieceCollection;
    player.Solve(*level, pieces);
    ASSERT_TRUE(g.game.scene.grid->GridIsComplete());
    // The solved colour is expected only if the level's grid style asks for it; for other levels a
    // complete grid must keep the unsolved colour.
    EXPECT_TRUE(SameColour(material->color(), state.activeLevel.gridStyle.showGridOnSolved() ? theme.gridSolved
                                                                                             : theme.gridUnsolved));
}

TEST(PlayFeedback, TheSnapPlateSpreadsItsCornersWhileTheHeldPuzzleMaySnapBack) {
    Game g;
    PuzzleSnapView* view = g.game.world.findObjectOfType<PuzzleSnapView>();
    ASSERT_NE(view, nullptr);
    AutoPlane* plate = view->autoPlane.get();
    ASSERT_NE(plate, nullptr);
    PuzzleSnapService& snap = *g.game.world.findObjectOfType<PuzzleSnapService>();
    g.frames(10);
    EXPECT_FLOAT_EQ(plate->cornerOffset, 0.0f);
    EXPECT_FALSE(plate->corners[0]->object().activeSelf());
    // A controller takes hold of the puzzle just above its top; the puzzle is at home.
    const Vector3 center = g.game.scene.setup->_puzzelPosition->transform().position();
    const float top = g.game.scene.setup->_puzzelPosition->GetLoadedBounds().extents.y;
    // The extents are half sizes, so centre plus extents.y is the top face. With extents.y at 0.10
    // the controller stands 0.12 above the centre.
    g.ControllerAt(platform::Side::Right, center + Vector3(0, top + 0.02f, 0));
    // The controller has to be in place before its trigger goes down, because the grab depends on
    // where it is at that moment.
    g.frames(2);
    g.headset().setIndexTrigger(platform::Side::Right, 1.0f);
    g.frame();
    ASSERT_TRUE(g.game.world.findObjectOfType<PuzzleGrabInput>()->GrabbingPuzzle(Hand::right));
    // Held square on its home (the title puzzle stands turned toward the player).
    engine::Transform& grid = g.game.scene.grid->transform();
    // The test places the grid itself while the trigger stays down, so the snap condition does not
    // depend on how the grab carries the puzzle.
    grid.setPositionAndRotation(center, g.game.scene.setup->_puzzelPosition->transform().rotation());
    // The corners move over several frames, so the offset is read only after 72 of them, when it
    // should be within 1e-4 of 0.008.
    g.frames(72);
    ASSERT_TRUE(snap.PuzzleCanBeSnapped());
    EXPECT_NEAR(plate->cornerOffset, 0.008f, 1e-4f);
    for (const auto& corner : plate->corners) EXPECT_TRUE(corner->object().activeSelf());
    // Carried away from home, it may not snap: the corners close again.
    grid.setPosition(grid.position() + Vector3(0.05f, 0, 0));
    g.frames(72);
    ASSERT_FALSE(snap.PuzzleCanBeSnapped());
    // Checked against a small bound, not exact zero, while the corner objects must already be
    // switched off.
    EXPECT_LT(plate->cornerOffset, 1e-4f);
    EXPECT_FALSE(plate->corners[0]->object().activeSelf());
    g.headset().setIndexTrigger(platform::Side::Right, 0.0f);
    g.frames(2);
}

TEST(PlayFeedback, EachControllersPincerClosesWithItsOwnTrigger) {
    Game g;
    const ControllerSetup& setup = *g.game.scene.setup->_controllerSetup;
    ASSERT_EQ(setup.ControllerPoints().size(), 2u);
    PincerArrowView* views[2] = {};
    for (const auto& point : setup.ControllerPoints()) {
        PincerArrowView* v = point->getComponentInChildren<PincerArrowView>(true);
        ASSERT_NE(v, nullptr);
        // The hand's value is the index, left 0 and right 1. Two views claiming the same hand
        // would leave the other slot null, which the next assertion catches.
        views[static_cast<int>(v->hand)] = v;
    }
    ASSERT_TRUE(views[0] && views[1]);  // one per hand
    g.headset().setIndexTrigger(platform::Side::Left, 0.5f);
    g.frames(2);
    // The angle equals the trigger's travel from 0 to 1; it is not in degrees.
    EXPECT_NEAR(views[0]->angle(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(views[1]->angle(), 0.0f);
    // Half closed: each jaw 7.5 degrees out.
    EXPECT_NEAR(views[0]->_rightSide->localEulerAngles().z, 7.5f, 1e-3f);
    // An untouched trigger leaves the jaw at 15 degrees. The two checks together fit 15 * (1 -
    // trigger): 15 * (1 - 0.5) = 7.5 for the left hand.
    EXPECT_NEAR(views[1]->_rightSide->localEulerAngles().z, 15.0f, 1e-3f);
}

TEST(PlayFeedback, TheMoveArrowShowsBetweenTheTrackedHandsWhenTheyTakeTheMovePose) {
    Game g;
    g.headset().useHands();
    g.frames(3);
    engine::SceneObject* arrow = g.game.world.findObjectOfType<HandMoveView>()->moveArrow.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->activeSelf());
    // Sets the pose flag directly in the state, without shaping the simulated hands. The arrow
    // must switch on within this call, as no frame runs before the next check.
    g.game.state().gameState.setHandsInMovePlayareaPose(true);
    EXPECT_TRUE(arrow->activeSelf());
    // Showing is immediate, but the arrow's position is checked only after a frame has let the
    // view place it.
    g.frame();
    engine::Transform *left = nullptr, *right = nullptr;
    ASSERT_TRUE(HandTracking::I()->TryGetBone(Hand::left, BoneId::Hand_Middle2, left));
    ASSERT_TRUE(HandTracking::I()->TryGetBone(Hand::right, BoneId::Hand_Middle2, right));
    // The arrow belongs at the midpoint of the two middle-finger bones: with x at -0.2 and 0.4 it
    // would stand at 0.1.
    EXPECT_LT(engine::distance(arrow->transform().position(), (left->position() + right->position()) * 0.5f), 1e-4f);
}
