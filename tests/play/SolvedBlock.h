// A 5 x 4 x 3 block of 60 cells solved by 12 rows of 5 cubes, every piece placed through
// the piece view's release. Cycle(i) picks piece i up (freeing its cells) and lets it go a
// few millimetres off its place, so the release snaps it back: one frame of play.
#pragma once

#include <memory>
#include <vector>

#include "PlayWorld.h"
#include "core/base/Globals.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "play/PieceCollection.h"

struct SolvedBlock : PlayWorld {
    State& state = world.services().get<State>();  // State::instance()
    PieceCollection* collection = nullptr;
    std::vector<std::unique_ptr<Tessorin::Piece>> models;
    std::vector<PieceView*> views;

    SolvedBlock() {
        collection = &world.createObject("PieceCollection").addComponent<PieceCollection>();
        collection->_grid = grid;
        collection->_worldPiecesParent = &world.createObject("PiecesInSpace").transform();
        collection->_gridPiecesParent = grid->piecesParent;
        collection->Setup(&state);
        grid->transform().setPosition({0, 1.1f, 0.4f});
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < 3; ++z) grid->AddCellAtCoordinate({x, y, z}, false);
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 3; ++z) {
                models.push_back(std::make_unique<Tessorin::Piece>());
                models.back()->localRot = engine::kIdentity;
                PieceView* view = collection->CreatePiece(*models.back(), false, true);
                for (int x = 0; x < 5; ++x)
                    view->AddSegment(engine::Vector3(x, 0, 0) * Globals::GridSize, {x, 0, 0}, false);
                view->transform().setPosition(grid->transform().transformPoint(engine::Vector3(0, y, z) * Globals::GridSize));
                view->HandleRelease(Tessorin::InteractionData{});
                views.push_back(view);
            }
    }

    void Cycle(std::size_t i) {
        PieceView* view = views[i % views.size()];
        const engine::Vector3 at = view->transform().position();
        view->HandlePickup(Tessorin::InteractionData{});
        view->transform().setPosition(at + engine::Vector3(0.004f, -0.003f, 0.002f));
        view->HandleRelease(Tessorin::InteractionData{});
    }
    bool allPlaced() const {
        for (PieceView* v : views)
            if (!v->onGrid()) return false;
        return grid->GridIsComplete();
    }
};
