// The game scene, built in code: the Setup object with every scene object, reference and
// stored template its creation list and second wave use, wired with the scene's values,
// and the packaged content it reads (data set, volume two, playtest set). Building
// activates the Setup object last, so its creation list runs inside Build.
// The world owns everything built; the returned handles are borrowed.
#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}
class Setup;
class Grid;
class PuzzleSaver;
class ObjectPools;

struct GameScene {
    Setup* setup = nullptr;
    Grid* grid = nullptr;
    PuzzleSaver* puzzleSaver = nullptr;
    ObjectPools* pools = nullptr;

    // Pool sizes the scene fills at start-up (instances per pool).
    struct PoolSizes {
        int cells = 64, dots = 96, lines = 128, faces = 64, pieces = 16, segmentEdges = 96, segments = 64,
            segmentsTextured = 8, miniUnsolvedCubes = 64, miniSolvedCubes = 64, miniCubesTextured = 16,
            pieceListEntries = 12;
    };

    // What a caller changes of the scene: the pool sizes, and `beforeStart`, which gets the
    // wired Setup (content and references) just before the Setup object is activated.
    struct Overrides {
        PoolSizes pools;
        std::function<void(Setup&)> beforeStart;
    };

    // The packaged content start-up reads; false (with an error line) for what is missing.
    static bool LoadContent(Setup& setup);
    // Builds the scene into `world` and creates the Setup component, which runs the
    // creation list (or stops with errors when a reference is missing: Setup::failed()).
    static GameScene Build(engine::World& world, const Overrides& overrides);
    static GameScene Build(engine::World& world) { return Build(world, Overrides{}); }
};
