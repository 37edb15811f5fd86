// The smallest world puzzle play runs in: a simulated platform, a world with the stored
// templates and the shared pools, and a grid under a cell parent. Tests add what they need.
#pragma once

#include "core/pools/ObjectPools.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/Grid.h"
#include "play/GridCell.h"

struct PlayWorld {
    platform::SimulatedPlatform platform;
    engine::World world;
    ObjectPools* pools = nullptr;
    Grid* grid = nullptr;

    PlayWorld() {
        auto& t = world.templates();
        t.add("GridCell", [](engine::SceneObject& root) { root.addComponent<GridCell>(); });
        for (const char* name : {"OutlineDot", "OutlineLine", "OutlineFace"})
            t.add(name, [](engine::SceneObject& root) {
                root.addComponent<engine::MeshFilter>();
                root.addComponent<engine::MeshRenderer>();
            });

        engine::SceneObject& poolsObject = world.createObject("ObjectPools");
        pools = &poolsObject.addComponent<ObjectPools>();
        pools->Cells = &Pool<GridCellPool>(poolsObject, "Cells", "GridCell");
        pools->Dots = &Pool<GameObjectPool>(poolsObject, "Dots", "OutlineDot");
        pools->Dots->_allowUsedLookup = true;
        pools->Lines = &Pool<GameObjectPool>(poolsObject, "Lines", "OutlineLine");
        pools->Faces = &Pool<GameObjectPool>(poolsObject, "Faces", "OutlineFace");
        pools->Setup();
        for (int i = 0; i < 4; ++i) world.step(1.0f / 60);

        engine::SceneObject& gridObject = world.createObject("Grid");
        grid = &gridObject.addComponent<Grid>();
        grid->gridCellsParent = &gridObject.createChild("Cells").transform();
        grid->piecesParent = &gridObject.createChild("GridPieces").transform();
    }

    template <class P>
    P& Pool(engine::SceneObject& parent, const char* name, const char* templateName) {
        P& pool = parent.createChild(name).addComponent<P>();
        pool._prefab = *world.templates().find(templateName);
        pool._minInstances = 8;
        return pool;
    }
};
