// The mesh debug view: a puzzle's miniature pieces as coloured and white children, or a
// test piece handed to the development view on the same object.
#include <gtest/gtest.h>

#include "devtools/PieceMeshGenDebug.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The pieces differ in colour and in number of segments, so a child built from the wrong piece
// shows up in the comparisons.
constexpr const char* kPuzzle = R"({
  "meta": {"name": "two", "id": "DEBUGVIEWPUZZLE1", "difficulty": "easy", "puzzleFormatVersion": 1, "angle": 0,
           "created": "2024-05-01 10:00 AM", "author": "Tessorin", "miniatureType": 1},
  "grid": [[0,0,0],[1,0,0],[0,1,0]],
  "pieces": [
    {"color": "FF0000", "segments": [[0,0,0],[1,0,0]]},
    {"color": "0000FF", "segments": [[0,1,0]]}
  ]
})";

}  // namespace

TEST(MeshDebugView, PuzzleShowsEachPiecesMiniatureAndSeams) {
    auto& world = engine::World::current();
    auto& object = world.createObject("debug");
    auto& view = object.addComponent<PieceMeshGenDebug>();
    // The puzzle has to be set before the world steps, because the level and its children are
    // expected right after that single step.
    view.puzzle = kPuzzle;
    world.step(0.02f);
    ASSERT_TRUE(view.level());
    ASSERT_EQ(object.transform().childCount(), 4u);
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& child = object.transform().child(static_cast<std::size_t>(i))->object();
        EXPECT_EQ(child.name(), "piece");
        // Children come in pairs, with the coloured surface at the even index and the white seams
        // at the odd one. Child 3 is therefore the seams of piece 1.
        const auto piece = view.level()->pieces.Get(i / 2);
        const auto* renderer = child.getComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        engine::MaterialPropertyBlock block;
        // The colour is set per renderer in a property block, so it has to be read from there and
        // not from the material.
        renderer->getPropertyBlock(block);
        const engine::Color want = i % 2 ? engine::Colors::white : piece->color;
        EXPECT_EQ(block.properties().findColor("_Color"), want) << i;
        const engine::Mesh& mesh = *child.getComponent<engine::MeshFilter>()->sharedMesh();
        EXPECT_EQ(mesh.vertices(), piece->lod2.verts);
        // Both children of a pair carry the same lod2 vertices and differ in their triangle list
        // alone.
        EXPECT_EQ(mesh.triangles(), i % 2 ? piece->lod2.edgeTris : piece->lod2.tris);
    }
}

TEST(MeshDebugView, CoordinatesBuildATestPieceForTheDevelopmentView) {
    auto& world = engine::World::current();
    auto& object = world.createObject("debug");
    auto& filter = object.addComponent<engine::MeshFilter>();
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    auto& gen = object.addComponent<PieceMeshGenerationMono>();
    auto& view = object.addComponent<PieceMeshGenDebug>();
    view.coords = {{0, 0, 0}, {0, 1, 0}};
    world.step(0.02f);
    EXPECT_EQ(view.testPiece()->segments.Count(), 2);
    // After the first step the test piece exists, but its mesh has not been built, so the filter
    // holds an empty one.
    EXPECT_EQ(filter.sharedMesh()->vertexCount(), 0);
    // Ten steps make 1.0 s, which covers the 0.8 s the two waits add up to.
    for (int i = 0; i < 10; ++i) world.step(0.1f);  // 0.5 s to the build, 0.3 s to the show
    // The development view shows the lod0 mesh, unlike the puzzle's children, which use lod2.
    EXPECT_EQ(gen.shownMesh()->vertices(), view.testPiece()->lod0.verts);
    ASSERT_NE(renderer.sharedMaterial(), nullptr);
    EXPECT_EQ(renderer.sharedMaterial()->color(), engine::Colors::white);
    EXPECT_TRUE(renderer.hasOwnMaterial());
}
