// The smallest world puzzle play runs in: a simulated platform, a world with the stored
// templates and the shared pools, and a grid under a cell parent. Tests add what they need.
#pragma once

#include "core/pools/ObjectPools.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/sim/SimulatedPlatform.h"
#include "play/ColorStrobe.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/PieceEdgeDrawer.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"

// Builds its world in a fixed order: templates first, then the pools that copy from them, a few
// frames, and last the grid. Fields that point at other components are wired by hand in the
// template builders. The platform is declared before the world, so it exists first and is
// destroyed last. The raw pointers refer to objects the world owns.
struct PlayWorld {
    platform::SimulatedPlatform platform;
    engine::World world;
    ObjectPools* pools = nullptr;
    Grid* grid = nullptr;

    PlayWorld() {
        // Pool dereferences its lookup by name, so a template has to be added here before a pool
        // asks for it.
        auto& t = world.templates();
        t.add("GridCell", [](engine::SceneObject& root) { root.addComponent<GridCell>(); });
        for (const char* name : {"OutlineDot", "OutlineLine", "OutlineFace"})
            t.add(name, [](engine::SceneObject& root) {
                root.addComponent<engine::MeshFilter>();
                root.addComponent<engine::MeshRenderer>();
            });

        t.add("SegmentEdge", [](engine::SceneObject& root) {
            // A thin bar whose long side is its local y: 0.03 long, one cell edge, and 0.002
            // thick.
            root.transform().setLocalScale({0.002f, 0.03f, 0.002f});
            root.addComponent<engine::MeshRenderer>();
        });
        t.add("Segment", [](engine::SceneObject& root) {
            PieceSegment& s = root.addComponent<PieceSegment>();
            s.renderer = &root.addComponent<engine::MeshRenderer>();
            // Two box colliders share this object, so each is stored in its own field: the first
            // is solid, the second a trigger for grabbing.
            s.collider = &root.addComponent<engine::BoxCollider>();
            s.grabTriggerCollider = &root.addComponent<engine::BoxCollider>();
            s.grabTriggerCollider->setTrigger(true);
            root.addComponent<ColorStrobe>();
        });
        t.add("Piece", [](engine::SceneObject& root) {
            PieceView& v = root.addComponent<PieceView>();
            v.rigidBody = &root.addComponent<engine::Rigidbody>();
            // Without gravity a loose piece does not fall while a test steps the world.
            v.rigidBody->setUseGravity(false);
            v.segmentParent = &root.createChild("Segments").transform();
            v._segmentEdgeDrawer = &root.addComponent<PieceEdgeDrawer>();
            // Edges hang under the same parent as the segments, so they move with the piece.
            v._segmentEdgeDrawer->_edgesParent = v.segmentParent;
        });

        engine::SceneObject& poolsObject = world.createObject("ObjectPools");
        pools = &poolsObject.addComponent<ObjectPools>();
        pools->Cells = &Pool<GridCellPool>(poolsObject, "Cells", "GridCell");
        pools->Dots = &Pool<GameObjectPool>(poolsObject, "Dots", "OutlineDot");
        pools->Dots->_allowUsedLookup = true;
        pools->Lines = &Pool<GameObjectPool>(poolsObject, "Lines", "OutlineLine");
        pools->Faces = &Pool<GameObjectPool>(poolsObject, "Faces", "OutlineFace");
        pools->Pieces = &Pool<GameObjectPool>(poolsObject, "Pieces", "Piece");
        pools->Segments = &Pool<GameObjectPool>(poolsObject, "Segments", "Segment");
        pools->SegmentEdges = &Pool<GameObjectPool>(poolsObject, "SegmentEdges", "SegmentEdge");
        // Runs after all seven pools have been created and given their template and minimum count.
        pools->Setup();
        // Gives the pools eight frames before the grid exists and a test begins.
        for (int i = 0; i < 8; ++i) world.step(1.0f / 60);

        engine::SceneObject& gridObject = world.createObject("Grid");
        grid = &gridObject.addComponent<Grid>();
        // Cells and placed pieces get separate parents, both moving with the grid.
        grid->gridCellsParent = &gridObject.createChild("Cells").transform();
        grid->piecesParent = &gridObject.createChild("GridPieces").transform();
    }

    // Adds a pool of type P on a named child. The returned reference is to a component the world
    // owns, so its address can be kept in ObjectPools.
    template <class P>
    P& Pool(engine::SceneObject& parent, const char* name, const char* templateName) {
        P& pool = parent.createChild(name).addComponent<P>();
        pool._prefab = *world.templates().find(templateName);
        pool._minInstances = 8;
        return pool;
    }
};
