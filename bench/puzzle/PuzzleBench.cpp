// Piece mesh builds and whole-puzzle reads: time per build and allocations per build,
// counted by the shared counter of tests/support.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "meshing/PieceMeshGen.h"
#include "meshing/PieceMeshGen2.h"
#include "puzzle/StageSetParser.h"
#include "core/puzzle/Level.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace Tessorin;

// A straight row of n cubes, linked, with a level holding exactly its cells.
struct Row {
    std::unique_ptr<Level> level = std::make_unique<Level>();
    std::shared_ptr<Piece> piece = std::make_shared<Piece>();
    explicit Row(int n) {
        piece->level = level.get();
        for (int i = 0; i < n; ++i) {
            auto cell = std::make_shared<Cell>();
            cell->coordinates = {i, 0, 0};
            level->AddCell(cell);
            auto s = std::make_shared<Segment>();
            s->coordinates = {i, 0, 0};
            piece->AddSegment(s);
        }
    }
};

void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_build"] =
        benchmark::Counter(static_cast<double>(tess::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_Lod0AndLod1(benchmark::State& state) {
    Row row(static_cast<int>(state.range(0)));
    long before = tess::allocationCount();
    for (auto _ : state) {
        bool ok = PieceMeshGen::PopulateMeshInfo(*row.piece, true, {}, {});
        benchmark::DoNotOptimize(ok);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_Lod0AndLod1)->Arg(1)->Arg(5)->Arg(10)->Arg(20);

void BM_Lod2(benchmark::State& state) {
    Row row(static_cast<int>(state.range(0)));
    long before = tess::allocationCount();
    for (auto _ : state) {
        bool ok = PieceMeshGen2::PopulateLod2Info(*row.piece, {}, {}, 0.003f);
        benchmark::DoNotOptimize(ok);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_Lod2)->Arg(1)->Arg(5)->Arg(10)->Arg(20);

// A 5 x 4 x 3 block of 60 cells cut into 12 bevelled rows of 5: every piece gets all three meshes.
std::string puzzleText() {
    std::string grid, pieces;
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 4; ++y) {
            std::string segs;
            for (int x = 0; x < 5; ++x) {
                std::string c = "[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "]";
                grid += (grid.empty() ? "" : ",") + c;
                segs += (segs.empty() ? "" : ",") + c;
            }
            pieces += std::string(pieces.empty() ? "" : ",") + R"({"color":"FF8000","bevelled":true,"segments":[)" +
                      segs + "]}";
        }
    return R"({"meta":{"name":"Bench","id":"BENCH","difficulty":"hard","puzzleFormatVersion":1,"miniatureType":1},"grid":[)" +
           grid + R"(],"pieces":[)" + pieces + "]}";
}

void BM_ReadAndMeshPuzzle(benchmark::State& state) {
    const std::string text = puzzleText();
    StageSetParser parser;
    long before = tess::allocationCount();
    for (auto _ : state) {
        std::shared_ptr<Level> level;
        bool ok = parser.LevelFromJson(engine::Json::parse(text), level);
        if (!ok || level->pieces.Count() != 12 || level->cells.Count() != 60) state.SkipWithError("puzzle did not read");
        benchmark::DoNotOptimize(level);
    }
    state.counters["allocs_per_puzzle"] =
        benchmark::Counter(static_cast<double>(tess::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReadAndMeshPuzzle)->Unit(benchmark::kMicrosecond);

// The largest puzzle a reader takes: a 100 x 100 layer of 10,000 cells in 1,000 rows of 10
// plain pieces (no meshes), so the read is the linking of cells and segments.
std::string largestPuzzleText() {
    std::string grid, pieces;
    for (int y = 0; y < 100; ++y)
        for (int x0 = 0; x0 < 100; x0 += 10) {
            std::string segs;
            for (int x = x0; x < x0 + 10; ++x) {
                std::string c = "[" + std::to_string(x) + "," + std::to_string(y) + ",0]";
                grid += (grid.empty() ? "" : ",") + c;
                segs += (segs.empty() ? "" : ",") + c;
            }
            pieces += std::string(pieces.empty() ? "" : ",") + R"({"color":"FF8000","segments":[)" + segs + "]}";
        }
    return R"({"meta":{"name":"Largest","id":"LARGEST","difficulty":"hard","puzzleFormatVersion":1},"grid":[)" + grid +
           R"(],"pieces":[)" + pieces + "]}";
}

// The baseline of the one below: only the JSON parse of the same text.
void BM_LargestPuzzleJsonOnly(benchmark::State& state) {
    const std::string text = largestPuzzleText();
    for (auto _ : state) {
        engine::Json json = engine::Json::parse(text);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_LargestPuzzleJsonOnly)->Unit(benchmark::kMillisecond);

// Parse and read; linear loading keeps it a small multiple of the baseline.
void BM_LargestPuzzleRead(benchmark::State& state) {
    const std::string text = largestPuzzleText();
    StageSetParser parser;
    for (auto _ : state) {
        std::shared_ptr<Level> level;
        bool ok = parser.LevelFromJson(engine::Json::parse(text), level);
        if (!ok || level->cells.Count() != 10000 || level->pieces.Count() != 1000) state.SkipWithError("puzzle did not read");
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(BM_LargestPuzzleRead)->Unit(benchmark::kMillisecond);

}  // namespace

// One world for the run: the random ids of new cells and the resource roots live in its context.
int main(int argc, char** argv) {
    engine::World world;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
