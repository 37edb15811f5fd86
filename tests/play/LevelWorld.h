// Puzzle play with a loader: the play world plus a State, the scene registry (puzzle area
// and centre, menu root), the pieces in play, the puzzle position with its slot ring and
// the loader, all wired as the game scene wires them. Levels are read from puzzle text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "core/facades/ISoundEffects.h"
#include "core/framework/SceneFinder.h"
#include "core/puzzle/Level.h"
#include "core/state/State.h"
#include "input/Player.h"
#include "play/CirclePosDistributor.h"
#include "play/PieceCollection.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzlePosition.h"
#include "puzzle/StageSetParser.h"

// Counts the pops, with where each one sounded.
struct PopCounter : ISoundEffects {
    // One entry for each pop, in the order played, so the size is the count. The other sounds are
    // dropped.
    std::vector<engine::Vector3> pops;
    void PlaySnapOnGridTap(const engine::Vector3&) override {}
    void PlayGrabPiece(const engine::Vector3&) override {}
    void PlayGridPop(const engine::Vector3& p) override { pops.push_back(p); }
    void PlayCollision(const engine::Vector3&, float) override {}
    void PlayHoverTap(const engine::Vector3&) override {}
    void PlayClickTap(const engine::Vector3&) override {}
    void Play(AudioClipName, const EffectOptions&) override {}
};

struct LevelWorld : PlayWorld {
    // A reference to the State held by the world's services, so code that goes through
    // State::instance() and the tests work on the same object.
    State& state = world.services().get<State>();  // State::instance()
    PopCounter sounds;
    engine::SceneObject& puzzleArea = world.createObject("PuzzleArea");
    // Created from puzzleArea, so it has to be declared after it: members are initialised in the
    // order in which they are declared.
    engine::SceneObject& puzzleCenter = puzzleArea.createChild("PuzzleCenter");
    // The pointers from here to head refer to objects that belong to the world. The fixture does
    // not delete them.
    PieceCollection* pieces = nullptr;
    PuzzlePosition* position = nullptr;
    CirclePosDistributor* slots = nullptr;
    PuzzleLoader* loader = nullptr;
    Player* player = nullptr;
    engine::Transform* head = nullptr;
    Tessorin::StageSetParser parser;

    LevelWorld() {
        ISoundEffects::Install(world, &sounds);
        puzzleArea.transform().setPosition({0, 1.1f, 0.4f});
        grid->transform().setParent(&puzzleCenter.transform(), false);
        engine::SceneObject& finderObject = world.createObject("SceneFinder");
        // Kept inactive while its fields are filled and switched on once grid, centre, menu root
        // and player are set, so that whatever it does on becoming active finds all of them.
        finderObject.setActive(false);
        SceneFinder& finder = finderObject.addComponent<SceneFinder>();
        finder._puzzleCenter = &puzzleCenter;
        finder._grid = grid;
        finder._vrui = &world.createObject("VRUI");
        engine::SceneObject& playerObject = world.createObject("Player");
        player = &playerObject.addComponent<Player>();
        head = &playerObject.createChild("Head").transform();
        head->setPosition({0, 1.6f, 0});
        player->cameraRig.root = &playerObject.transform();
        player->cameraRig.head = head;
        finder._player = player;
        finderObject.setActive(true);

        pieces = &world.createObject("PieceCollection").addComponent<PieceCollection>();
        pieces->_grid = grid;
        pieces->_worldPiecesParent = &puzzleArea.createChild("PiecesInSpace").transform();
        // Placed pieces go under the grid's own parent and so move and turn with it, while loose
        // ones stay under the puzzle area.
        pieces->_gridPiecesParent = grid->piecesParent;
        // Called after the grid and both parents are assigned, since Setup may already use them.
        // The same holds for position->Setup() below.
        pieces->Setup(&state);
        slots = &puzzleArea.createChild("PiecesPositions").addComponent<CirclePosDistributor>();
        position = &puzzleCenter.addComponent<PuzzlePosition>();
        position->grid = grid;
        position->gridCells = grid->gridCellsParent;
        position->_circlePosDistributor = slots;
        position->Setup();
        // Made last because it takes the position, the slots and the collection, which must exist
        // by then.
        loader = &world.createObject("PuzzleLoader").addComponent<PuzzleLoader>();
        loader->_puzzlePosition = position;
        loader->_grid = grid;
        loader->_piecesPositions = slots;
        loader->_pieceCollection = pieces;
    }
    // The sounds member goes before the world, which sits in the base class. Taking it out here
    // keeps the world from calling a destroyed object while it shuts down.
    ~LevelWorld() { ISoundEffects::Install(world, nullptr); }

    std::shared_ptr<Tessorin::Level> read(const std::string& json) {
        // The parser hands the level back through this pointer, which stays null unless the parser
        // sets it.
        std::shared_ptr<Tessorin::Level> level;
        parser.LevelFromJson(engine::Json::parse(json), level);
        return level;
    }
    // A row of `cells` cells along x, cut into one-cell pieces, the first `pieces` of them.
    std::shared_ptr<Tessorin::Level> row(int cells, int pieceCount, const std::string& name = "Row") {
        // For row(2, 1) the grid becomes [0,0,0],[1,0,0] and there is one red piece with its
        // single segment at [0,0,0]. A pieceCount above cells adds nothing, because the loop ends
        // with the cells, and zero cells give two empty lists.
        std::string grid, parts;
        for (int i = 0; i < cells; ++i) {
            grid += (i ? "," : "") + std::string("[") + std::to_string(i) + ",0,0]";
            if (i < pieceCount)
                parts += (i ? "," : "") + std::string(R"({"color":"FF0000","segments":[[)") + std::to_string(i) + ",0,0]]}";
        }
        // The name goes into the text unescaped, as both name and id, so it must not contain a
        // quote or a backslash.
        return read(R"({"meta":{"name":")" + name + R"(","id":")" + name +
                    R"(","difficulty":"easy","puzzleFormatVersion":1,"angle":90},"grid":[)" + grid + R"(],"pieces":[)" +
                    parts + "]}");
    }
    // At the default step 30 frames are half a second, which is how the tests turn delays into
    // frame counts.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
};
