// The title puzzle as the player first sees it: after start-up, from the head's own pose,
// its letters face the head, are not mirrored, and the ring of loose pieces round it
// faces the head too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "GameRun.h"
#include "core/models/ActiveLevel.h"
#include "core/puzzle/Cell.h"
#include "core/puzzle/Level.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PersistentData.h"
#include "engine/math/VectorMath.h"
#include "input/Player.h"
#include "play/CirclePosDistributor.h"
#include "play/Grid.h"
#include "play/PuzzleLoader.h"

namespace {

using engine::Vector3;

struct Extent {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    void add(float v) { low = std::min(low, v), high = std::max(high, v); }
    float size() const { return high - low; }
};

}  // namespace

TEST(TitlePuzzle, AfterStartUpItsLettersFaceTheHeadUnmirroredAsTheRingOfPiecesDoes) {
    engine::TempPersistentData data;
    GameRun game;
    ASSERT_TRUE(game.untilSetupFinished());
    for (int i = 0; i < 72 * 3; ++i) game.frame();  // the title puzzle spawns
    const State& state = game.state();
    ASSERT_TRUE(state.activeLevel.level());
    ASSERT_EQ(state.activeLevel.level()->levelName, "intro_full_EN");  // "TESSORIN"

    // The head's frame, levelled: right, up and the way to the puzzle.
    const engine::Transform* headTransform = game.scene.setup->_player->cameraRig.head.get();
    ASSERT_NE(headTransform, nullptr);
    const engine::Transform& head = *headTransform;
    const engine::Transform& grid = game.scene.grid->transform();
    Vector3 ahead = grid.position() - head.position();
    ahead.y = 0;
    ahead = engine::normalized(ahead);
    const Vector3 right = glm::cross(engine::Vec3::up, ahead);
    // The cells seen from the head: across, up and in depth; and per column across (one
    // cell wide) how high its cells reach.
    Extent across, up, depth;
    std::vector<Vector3> seen;
    for (const auto& cell : state.activeLevel.level()->cells) {
        const Vector3 at = grid.transformPoint(cell->localPos) - head.position();
        seen.emplace_back(glm::dot(at, right), at.y, glm::dot(at, ahead));
        across.add(seen.back().x), up.add(at.y), depth.add(seen.back().z);
    }
    std::map<long, Extent> columns;
    for (const Vector3& at : seen) columns[std::lround((at.x - across.low) / 0.03f)].add(at.y);
    EXPECT_GT(across.size(), 10 * depth.size()) << "the letters are seen edge-on";
    EXPECT_GT(across.size(), up.size());
    ASSERT_FALSE(columns.empty());
    // "T" on the left: its first column is the top bar's end alone; "N" on the right
    // stands the letters' full height.
    EXPECT_LT(columns.begin()->second.size(), 0.01f) << "the letters are mirrored";
    EXPECT_NEAR(columns.rbegin()->second.size(), up.size(), 0.01f) << "the letters are mirrored";

    // The loose pieces' ring faces the head: its axis points along the way to the head.
    const CirclePosDistributor* slots = game.scene.setup->_puzzleLoader->_piecesPositions.get();
    ASSERT_NE(slots, nullptr);
    Vector3 ringAxis = slots->transform().forward();
    ringAxis.y = 0;
    EXPECT_GT(glm::dot(engine::normalized(ringAxis), -ahead), 0.99f);
}
