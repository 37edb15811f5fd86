// A tracked hand takes hold of the spawned puzzle in the running game: a pinch over the
// puzzle's top, clear of its pieces, holds it, and with the interaction debug on the hold
// draws its openings and the fingers each frame; opened fingers let go.
#include <gtest/gtest.h>

#include <vector>

#include "GameRun.h"
#include "core/facades/IVrDebug.h"
#include "core/framework/SceneFinder.h"
#include "engine/core/Transform.h"
#include "engine/io/PersistentData.h"
#include "engine/math/VectorMath.h"
#include "input/Player.h"
#include "platform/sim/SimulatedHeadset.h"
#include "play/PuzzleGrabInput.h"
#include "play/PuzzlePosition.h"

namespace {

using engine::Vector3;
using platform::Side;

struct DebugRecorder : IVrDebug {
    int points = 0;
    std::vector<engine::Color> lines;
    void DrawPoint(const Vector3&, const engine::Color&, float) override { ++points; }
    void DrawLine(const Vector3&, const Vector3&, const engine::Color& c, float) override { lines.push_back(c); }
    engine::Transform* SpawnAxis(engine::Transform&, float) override { return nullptr; }
};

}  // namespace

TEST(PuzzlePinch, APinchOverThePuzzleClearOfItsPiecesHoldsItAndDrawsTheHoldWhileDebugging) {
    engine::TempPersistentData data;
    GameRun game;
    game.platform.headset().useHands();
    ASSERT_TRUE(game.untilSetupFinished());
    for (int i = 0; i < 72 * 3; ++i) game.frame();  // the title puzzle spawns
    PuzzleGrabInput* grab = game.world.findObjectOfType<PuzzleGrabInput>();
    ASSERT_NE(grab, nullptr);
    PuzzlePosition& position = *game.scene.setup->_puzzelPosition;
    const engine::Transform& center = position.transform();
    const Vector3 target = center.position() + Vector3(0, position.GetLoadedBounds().extents.y + 0.02f, 0);

    // Steer the wrist until the hand's interaction point lies just above the puzzle's top.
    const engine::Transform& root = *game.scene.setup->_player->cameraRig.root;
    const engine::Transform& point = *SceneFinder::I()->rightHandInteractionPoint();
    platform::Pose wrist{root.inverseTransformPoint(target), engine::kIdentity};
    for (int i = 0; i < 40; ++i) {
        game.platform.headset().setHandPose(Side::Right, wrist);
        game.frame();
        wrist.position += root.inverseTransformVector(target - point.position()) * 0.5f;
    }
    ASSERT_LT(engine::distance(point.position(), target), 0.005f);

    DebugRecorder debug;
    IVrDebug::Install(game.world, &debug);
    game.state().settings.debugModel.setShowInteractionDebug(true);
    game.platform.headset().pinch(Side::Right, platform::HandFinger::Index);
    for (int i = 0; i < 3; ++i) game.frame();
    EXPECT_TRUE(grab->GrabbingPuzzle(Hand::right));
    EXPECT_FALSE(grab->GrabbingPuzzle(Hand::left));
    ASSERT_FALSE(debug.lines.empty());
    EXPECT_EQ(debug.points, 4 * static_cast<int>(debug.lines.size()));
    // Pinching: the release test is skipped, and the fingers are drawn blue.
    EXPECT_EQ(debug.lines.back(), (engine::Color{0, 0, 1, 1}));

    game.platform.headset().releasePinch(Side::Right, platform::HandFinger::Index);
    for (int i = 0; i < 12 && grab->GrabbingPuzzle(Hand::right); ++i) game.frame();
    EXPECT_FALSE(grab->GrabbingPuzzle(Hand::right));
    EXPECT_EQ(debug.lines.back(), (engine::Color{0, 0, 0, 1}));  // the release test ran
    IVrDebug::Install(game.world, nullptr);
}
