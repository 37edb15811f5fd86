// The game scene's shared pools (grid cells, outline dots, lines and faces, pieces,
// segments, segment edges, miniature cubes, editor list entries), filled one after
// another at start-up so no frame makes more than a batch. Everything that takes from
// them reaches them through ObjectPools::I, the first one set up.
#pragma once

#include <memory>

#include "core/loading/Loader.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/GridCellPool.h"
#include "core/pools/PieceVruiViewPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/WorldInstance.h"

class ObjectPools : public engine::Behaviour {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    static ObjectPools* I() { return engine::WorldInstance<ObjectPools>::get(); }

    // Scene wiring.
    Ref<GridCellPool> Cells;
    Ref<GameObjectPool> Dots;
    Ref<GameObjectPool> Lines;
    Ref<GameObjectPool> Faces;
    Ref<GameObjectPool> Pieces;
    Ref<GameObjectPool> SegmentEdges;
    Ref<GameObjectPool> Segments;
    Ref<GameObjectPool> SegmentsTextured;
    Ref<GameObjectPool> MiniUnsolvedCubes;
    Ref<GameObjectPool> MiniSolvedCubes;
    Ref<GameObjectPool> MiniCubesTextured;
    Ref<::PieceVruiViewPool> PieceVruiViewPool;

    // Finishes once every pool is filled.
    std::unique_ptr<Loader> loader;

    // Called once by start-up: claims I, decides whether segments receive shadows (not on
    // the first-generation quest), and starts filling the pools.
    void Setup();
    engine::Routine PopulatePools();

    // The shadow rule on its own, for a headset model and whether it is a mobile one.
    static bool SegmentsReceiveShadows(bool mobileHmd, bool firstQuest) { return !(mobileHmd && firstQuest); }

protected:
    void onDestroyed() override;

private:
};
