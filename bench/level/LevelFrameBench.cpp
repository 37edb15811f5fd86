// The frame of a full puzzle in play, the whole game on the simulated headset: the largest
// packaged puzzle spawned, half its pieces placed by the scripted player, one carried in
// the right hand while both controllers move, the rest loose, physics on. Reports the
// median frame, its share of a 90 Hz frame (11.1 ms), the median bare physics step of the
// same scene measured in the same run and the ratio of the two, and the allocations per
// steady frame (must read 0). The game runs on the main thread alone; pin it to one core
// with `taskset -c 0` for steady figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Web.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "input/Player.h"
#include "platform/backend/HeadsetFrameDriver.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/Grid.h"
#include "play/PieceCollection.h"
#include "play/PieceView.h"
#include "play/PuzzleLoader.h"
#include "scene/GameScene.h"
#include "scene/Setup.h"
#include "tests/play_support/ScriptedPlayer.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 72;
constexpr double kFrame90HzMs = 1000.0 / 90.0;

struct Game {
    engine::TempPersistentData data;
    engine::log::Capture quiet;
    platform::SimulatedPlatform platform;
    engine::World world;
    platform::HeadsetFrameDriver driver{world, platform.headset()};
    GameScene scene = GameScene::Build(world);
    std::unique_ptr<ScriptedPlayer> player;
    std::shared_ptr<Tessorin::Level> level;
    PieceView* carried = nullptr;
    float t = 0;

    State& state() { return *scene.setup->state(); }
    void frame() {
        engine::Web::shared().pump();
        world.step(kFrame);
    }
    // Both controllers trace small circles in front of the player; the right one holds the
    // carried piece.
    void moveHands() {
        t += kFrame;
        const engine::Vector3 wobble(0.03f * std::sin(t * 2), 0.02f * std::cos(t * 3), 0);
        auto& headset = platform.headset();
        headset.setControllerPose(platform::Side::Left, {engine::Vector3(-0.25f, 1.1f, 0.25f) + wobble, engine::kIdentity});
        headset.setControllerPose(platform::Side::Right, {_rightAt + wobble, _rightTurn});
    }

    Game() {
        for (int i = 0; i < 720 && !state().gameState.setupFinished(); ++i) frame();
        // The largest packaged puzzle of both volumes.
        for (const auto* set : {state().mainStageSet.get(), state().volumeTwo.get()})
            for (const auto& stage : set->stages)
                for (const auto& l : stage->levels)
                    if (!level || l->cells.Count() > level->cells.Count()) level = l;
        auto options = std::make_shared<LoadOptions>();
        options->gridSpawnDuration = options->piecesSpawnDuration = 0;
        Dispatcher::Dispatch(OpenLevelWithOptionsAction(level, options));
        for (int i = 0; i < 200 && (scene.setup->_puzzleLoader->IsLoadingPuzzle() || !scene.grid->Count()); ++i) frame();
        ScriptedPlayer::Options o;
        o.frameSeconds = kFrame;
        o.speed = 1.0f;  // setting up, not measured
        o.turnSpeed = 720;
        player = std::make_unique<ScriptedPlayer>(platform.headset(), [this] { frame(); }, o);
        PieceCollection& pieces = *scene.setup->_pieceCollection;
        const int count = level->pieces.Count();
        for (int i = 0; i < count / 2; ++i)
            player->Place(*pieces.Get(i), ScriptedPlayer::SolvedPose(*level->pieces.Get(i)));
        carried = pieces.Get(count - 1);
        player->Take(*carried);
        // Where the right hand holds it, in the rig's tracking space.
        const engine::Transform& right = *scene.setup->_player->cameraRig.rightHand;
        _rightAt = right.localPosition();
        _rightTurn = right.localRotation();
        for (int i = 0; i < 300; ++i) {
            moveHands();
            frame();
        }
    }

private:
    engine::Vector3 _rightAt{0};
    engine::Quaternion _rightTurn{1, 0, 0, 0};
};

double MedianMs(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_FullPuzzleFrame(benchmark::State& state) {
    static Game* game = new Game();
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames, steps;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    steps.reserve(static_cast<std::size_t>(state.max_iterations));
    const long before = tess::allocationCount();
    for (auto _ : state) {
        const auto a = Clock::now();
        game->moveHands();
        game->frame();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    const long allocations = tess::allocationCount() - before;
    // The bare physics step of the same scene, after the timed loop.
    engine::Physics& physics = engine::Physics::of(game->world);
    for (std::int64_t i = 0; i < state.max_iterations; ++i) {
        const auto a = Clock::now();
        physics.fixedStep(kFrame);
        steps.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    const double frame = MedianMs(frames), step = MedianMs(steps);
    state.counters["median_frame_ms"] = frame;
    state.counters["share_of_90Hz"] = frame / kFrame90HzMs;
    state.counters["median_physics_ms"] = step;
    state.counters["ratio_to_physics"] = frame / step;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames.size());
    state.counters["cells"] = game->level->cells.Count();
    state.counters["pieces"] = game->level->pieces.Count();
    if (!game->carried->grabbed()) state.SkipWithError("the carried piece fell out of the hand");
}
BENCHMARK(BM_FullPuzzleFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
