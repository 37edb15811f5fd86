// Spawning a level in timed steps: cells with their pops, the pause, the pieces on their
// slots or solved, the end of a spawn, and spawns that are cancelled or cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelWorld.h"
#include "engine/core/Log.h"
#include "engine/math/VectorMath.h"
#include "play/GridCell.h"
#include "play/PieceView.h"

namespace {

// Frame by frame at 100 Hz: how many cells and pieces stand after each frame, until the
// spawn has ended (or 400 frames).
struct Timeline {
    std::vector<int> cells, pieces;
    int loadedAt = -1;
};

Timeline Spawn(LevelWorld& w, std::shared_ptr<Tessorin::Level> level, LoadOptions options) {
    Timeline t;
    int frame = 0;
    auto c = w.loader->PuzzleLoaded.subscribe([&] { t.loadedAt = frame; });
    w.loader->SpawnPuzzle(level, std::move(options));
    t.cells.push_back(w.grid->Count());
    t.pieces.push_back(w.pieces->Count());
    for (frame = 1; frame < 400 && t.loadedAt < 0; ++frame) {
        w.world.step(0.01f);
        t.cells.push_back(w.grid->Count());
        t.pieces.push_back(w.pieces->Count());
    }
    c.disconnect();
    return t;
}

int FirstFrameWith(const std::vector<int>& counts, int n) {
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] >= n) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(PuzzleLoaderTiming, DefaultSpawnAddsCellsOverASecondWithPopsThenPiecesOverASecond) {
    LevelWorld w;
    const auto level = w.row(10, 4);
    const Timeline t = Spawn(w, level, LoadOptions{});
    // Even a wait of 0 s ends in the next frame: the first cell comes in frame 1, then one
    // every 0.1 s; the pieces follow the last cell's wait with no pause, one every 0.25 s;
    // the last piece's wait, then the closing wait of 0 s, end the spawn.
    EXPECT_EQ(t.cells[0], 0);
    EXPECT_EQ(FirstFrameWith(t.cells, 1), 1);
    EXPECT_EQ(FirstFrameWith(t.cells, 10), 91);
    EXPECT_EQ(FirstFrameWith(t.pieces, 1), 101);
    EXPECT_EQ(FirstFrameWith(t.pieces, 4), 176);
    EXPECT_EQ(t.loadedAt, 202);
    ASSERT_EQ(w.sounds.pops.size(), 10u);
    const engine::Vector3 fourth = level->cells.Get(3)->localPos;
    EXPECT_LT(engine::distance(w.sounds.pops[3], w.grid->gridCellsParent->transformPoint(fourth)), 1e-5f);
    EXPECT_FALSE(w.loader->IsLoadingPuzzle());
}

TEST(PuzzleLoaderTiming, PausesAndInstantPhasesFollowTheirThresholds) {
    struct Case {
        const char* name;
        float gridDuration, pause;
        bool spawnGrid;
        int firstPieceFrame;
    };
    // Four cells over 0.2 s come in frames 1, 6, 11 and 16 and their waits end in 21.
    for (const Case& c : {Case{"default pause of 0.1 is none", 0.2f, 0.1f, true, 21},
                          Case{"0.11 pauses 0.11 s", 0.2f, 0.11f, true, 32},
                          Case{"0.01 adds every cell in the first frame", 0.01f, 0.1f, true, 1},
                          Case{"no grid, no pause", 0.2f, 0.5f, false, 1}}) {
        LevelWorld w;
        LoadOptions o;
        o.gridSpawnDuration = c.gridDuration;
        o.timeBetweenGridAndPieces = c.pause;
        o.spawnGrid = c.spawnGrid;
        o.piecesSpawnDuration = 0;
        const Timeline t = Spawn(w, w.row(4, 2), o);
        EXPECT_EQ(FirstFrameWith(t.pieces, 1), c.firstPieceFrame) << c.name;
        if (c.gridDuration <= 0.01f && c.spawnGrid) {
            EXPECT_EQ(t.cells[1], 4) << c.name;
        }
        if (!c.spawnGrid) {
            EXPECT_EQ(t.cells.back(), 0) << c.name;
        }
    }
}

TEST(PuzzleLoaderEnd, CallBackRunsWhileLoadingThenPuzzleLoadedOnceIdleThenTheCompletionCheck) {
    LevelWorld w;
    std::vector<std::string> order;
    LoadOptions o;
    o.spawnSolved = true;
    o.CallBack = [&] { order.push_back(w.loader->IsLoadingPuzzle() ? "callback loading" : "callback idle"); };
    w.loader->PuzzleLoaded.subscribe([&] { order.push_back(w.loader->IsLoadingPuzzle() ? "loaded loading" : "loaded idle"); });
    w.grid->OnGridComplete.subscribe([&] { order.push_back("complete"); });
    Spawn(w, w.row(3, 3), o);
    EXPECT_EQ(order, (std::vector<std::string>{"callback loading", "loaded idle", "complete"}));
    for (PieceView* v : w.pieces->GetAllPieces()) EXPECT_TRUE(v->onGrid());
    for (auto [key, cell] : w.grid->cells) EXPECT_TRUE(cell->occupied()) << key;
}

TEST(PuzzleLoaderEnd, LooseSpawnPutsEachPieceOnItsSlotRoundTheGrid) {
    LevelWorld w;
    const auto level = w.row(4, 4);
    Spawn(w, level, LoadOptions{});
    std::vector<engine::Vector3> expected;
    w.position->GetPiecePositionsAroundPuzzle(4, 0.12f, expected);
    ASSERT_EQ(w.pieces->Count(), 4);
    EXPECT_LT(engine::distance(w.slots->transform().position(), w.grid->transform().position()), 1e-5f);
    for (int i = 0; i < 4; ++i) {
        PieceView* v = w.pieces->Get(i);
        EXPECT_FALSE(v->onGrid());
        // Centred on its slot: its one segment sits there.
        EXPECT_LT(engine::distance(v->segmentParent->child(0)->position(), expected[static_cast<std::size_t>(i)]), 1e-4f) << i;
    }
}

TEST(PuzzleLoaderInterrupts, ASecondSpawnCancelsTheFirstKeepingWhatItAdded) {
    LevelWorld w;
    int cancelled = 0, loaded = 0;
    w.loader->LoadingCancelled.subscribe([&] { ++cancelled; });
    w.loader->PuzzleLoaded.subscribe([&] { ++loaded; });
    w.loader->SpawnPuzzle(w.row(10, 2, "First"), LoadOptions{});
    w.frames(30, 0.01f);
    const int kept = w.grid->Count();
    EXPECT_EQ(kept, 3);
    LoadOptions o;
    o.gridSpawnDuration = 0;
    w.loader->SpawnPuzzle(w.row(2, 1, "Second"), o);
    w.frames(300, 0.01f);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(w.grid->Count(), kept + 2);
    EXPECT_EQ(w.pieces->Count(), 1);
}

TEST(PuzzleLoaderInterrupts, ClearingDuringASpawnEmptiesEverythingAndFiresNothing) {
    LevelWorld w;
    int events = 0;
    w.loader->LoadingCancelled.subscribe([&] { ++events; });
    w.loader->PuzzleLoaded.subscribe([&] { ++events; });
    LoadOptions o;
    o.CallBack = [&] { ++events; };
    w.loader->SpawnPuzzle(w.row(10, 4), o);
    w.frames(120, 0.01f);
    EXPECT_GT(w.pieces->Count(), 0);
    w.loader->ClearPuzzle();
    EXPECT_FALSE(w.loader->IsLoadingPuzzle());
    w.frames(300, 0.01f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(w.grid->Count(), 0);
    EXPECT_EQ(w.pieces->Count(), 0);
}

TEST(PuzzleLoaderInterrupts, ANullLevelIsRefusedWithALine) {
    LevelWorld w;
    engine::log::Capture log;
    w.loader->SpawnPuzzle(nullptr);
    EXPECT_FALSE(w.loader->IsLoadingPuzzle());
    EXPECT_TRUE(log.contains("[PuzzleLoader] No level to spawn"));
}
