// The first miniature builder: one inset quad per face of the piece's share of the skin.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "meshing/PieceMeshGenerationMono.h"
#include "meshing/PieceMeshGen.h"
#include "MeshChecks.h"
#include "Shapes.h"

using engine::Vector3;
using namespace shapes;

namespace {

// Compares per axis within 1e-6, because the expected corners are decimal literals and the mesh
// values are sums and differences of floats, which can be off in the last digits.
void expectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-6f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-6f) << what;
}

// A quad is two triangles, so six indices. The array's tail is zeros, and usedIndices() rounds the
// last non-zero index up to a whole triangle: for a cube that is index 35, giving (35 / 3 + 1) * 3
// = 36 and 36 / 6 = 6 faces.
int faces(const MeshLOD& lod) { return usedIndices(lod.tris) / 6; }

}  // namespace

TEST(PrototypeLod2, LoneCubeIsAnInsetCube) {
    for (bool withCell : {false, true}) {
        // The call is qualified because the new variable `level` already hides the function inside
        // its own initialiser. Both rounds expect the same mesh, so the cell under the piece
        // itself must not widen its quads.
        auto level = shapes::level(withCell ? lone() : Coords{});
        auto p = piece(level.get(), lone());
        ASSERT_TRUE(PieceMeshGen::PopulateLod2Info(*p, {}, {}));
        // The arrays keep one fixed size whatever the piece. 1500 vertices hold 375 quads of four,
        // while 4500 indices would hold 750, so the vertices run out first.
        ASSERT_EQ(p->lod2.verts.size(), 1500u);
        ASSERT_EQ(p->lod2.tris.size(), 4500u);
        EXPECT_EQ(faces(p->lod2), 6);
        // Cubes sit 0.03 apart, so a cell reaches 0.015 from its centre; corners at 0.012 leave a
        // gap of 0.003 on each side.
        const Vector3 down[] = {{-0.012f, -0.012f, 0.012f}, {-0.012f, -0.012f, -0.012f}, {0.012f, -0.012f, -0.012f},
                                {0.012f, -0.012f, 0.012f}};
        for (int i = 0; i < 4; ++i) {
            expectNear(p->lod2.verts[static_cast<std::size_t>(i)], down[i], "down face");
            EXPECT_EQ(p->lod2.norms[static_cast<std::size_t>(i)], Vector3(0, -1, 0));
        }
        // The two triangles share the diagonal 1-3. With the corners above, (v1 - v0) x (v3 - v0)
        // points to -y, the same way as the stored normal.
        EXPECT_EQ(std::vector<int>(p->lod2.tris.begin(), p->lod2.tris.begin() + 6), (std::vector<int>{0, 1, 3, 1, 2, 3}));
        EXPECT_EQ(meshcheck::closedAndOutward(p->lod2.verts, p->lod2.tris), "");
    }
}

TEST(PrototypeLod2, OnePieceShapesCloseTheirSkin) {
    struct Case {
        const char* name;
        Coords coords;
        int faces;
    };
    // The face counts are 6 per cube less 2 for each touching pair. The row of 4 has three
    // contacts, 24 - 6 = 18; the square has four, 24 - 8 = 16.
    for (const Case& k : {Case{"pair", {{0, 0, 0}, {1, 0, 0}}, 10}, Case{"row of 4", row(4), 18},
                          Case{"L", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 14},
                          Case{"square", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 16},
                          Case{"tripod", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 18}}) {
        auto level = shapes::level(k.coords);
        auto p = piece(level.get(), k.coords);
        ASSERT_TRUE(PieceMeshGen::PopulateLod2Info(*p, {}, {})) << k.name;
        EXPECT_EQ(faces(p->lod2), k.faces) << k.name;
        EXPECT_EQ(meshcheck::closedAndOutward(p->lod2.verts, p->lod2.tris), "") << k.name;
    }
}

TEST(PrototypeLod2, CornersReachAsTheNeighbourhoodNeeds) {
    // Left cube of a pair: its down quad reaches the cell boundary toward the right cube.
    auto pairLevel = level({{0, 0, 0}, {1, 0, 0}});
    auto pair = piece(pairLevel.get(), {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(PieceMeshGen::PopulateLod2Info(*pair, {}, {}));
    expectNear(pair->lod2.verts[0], {-0.012f, -0.012f, 0.012f}, "left side stays inset");
    expectNear(pair->lod2.verts[2], {0.015f, -0.012f, -0.012f}, "right side reaches r");

    // A folded-in cube of the piece: the up quad reaches that cube's inset plane.
    auto l = piece(nullptr, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // The right side touches the second cube and gets no quad. 2 * 4 skips the D and F quads and +
    // 2 picks a corner on the +x side. The folding cube's centre is at x = 0.03, so its near inset
    // plane is 0.03 - 0.012 = 0.018.
    ASSERT_TRUE(PieceMeshGen::PopulateLod2Info(*l, {}, {}));
    // First cube: faces D, F, U, B, L; U is the third.
    expectNear(l->lod2.verts[2 * 4 + 2], {0.018f, 0.012f, 0.012f}, "fold reach");

    // Another piece's cell across the outer edge: the corners on that side reach r.
    auto shape = level({{0, 0, 0}, {1, 1, 0}});
    auto lone = piece(shape.get(), {{0, 0, 0}});
    // The diagonal cell belongs to the level but not to this piece, so the corner stops at the
    // shared cell boundary, 0.015, and not at the 0.018 of a fold within one piece.
    ASSERT_TRUE(PieceMeshGen::PopulateLod2Info(*lone, {}, {}));
    expectNear(lone->lod2.verts[2 * 4 + 2], {0.015f, 0.012f, 0.012f}, "cell across the edge");

    // Every vertex, the tail too, moves by -(origin + extents * cell edge).
    auto moved = piece(nullptr, {{0, 0, 0}});
    ASSERT_TRUE(PieceMeshGen::PopulateLod2Info(*moved, {0.03f, 0, 0}, {1, 0, 0}));
    // The shift is 0.03 + 1 * 0.03 = 0.06 on x, so the corner at -0.012 lands on -0.072.
    expectNear(moved->lod2.verts[0], {-0.072f, -0.012f, 0.012f}, "moved");
    // One cube uses vertices 0 to 23; the last of the array starts as zero and shows the bare
    // shift.
    expectNear(moved->lod2.verts[1499], {-0.06f, 0, 0}, "tail moved");
}

TEST(PrototypeLod2, VertexArrayLimit) {
    // Must be alive before the calls below, since it is what the error checks read.
    engine::log::Capture log;
    // 93 cubes with 92 contacts give 558 - 184 = 374 faces, or 1496 vertices, which fit. The
    // scattered piece has 10 + 61 * 6 = 376 faces and would need 1504. Face counts are even, so
    // 375 cannot be tried.
    EXPECT_TRUE(PieceMeshGen::PopulateLod2Info(*piece(nullptr, row(93)), {}, {}));  // 374 faces
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
    EXPECT_FALSE(PieceMeshGen::PopulateLod2Info(*piece(nullptr, scattered(1, 61)), {}, {}));  // 376
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[PieceMeshGen] Miniature mesh does not fit"));
}

TEST(PrototypeLod2, DevelopmentViewShowsLod0OrLod2AfterItsWait) {
    auto& world = engine::World::current();
    for (bool showLod2 : {false, true}) {
        auto& object = world.createObject("view");
        auto& filter = object.addComponent<engine::MeshFilter>();
        auto& view = object.addComponent<PieceMeshGenerationMono>();
        view._lod1 = showLod2;
        world.step(0.02f);
        ASSERT_EQ(filter.sharedMesh(), view.shownMesh());
        auto p = piece(nullptr, {{0, 0, 0}, {1, 0, 0}});
        // The test fills neither level of detail itself, so the routine has to build the one it
        // shows. The mesh is empty once the routine has started and is filled within the four
        // steps, 0.4 s in total.
        view.startRoutine(view.UpdatePieceAndDraw(p));
        EXPECT_EQ(view.shownMesh()->vertexCount(), 0);
        for (int i = 0; i < 4; ++i) world.step(0.1f);
        const MeshLOD& lod = showLod2 ? p->lod2 : p->lod0;
        EXPECT_EQ(view.shownMesh()->vertices(), lod.verts);
        EXPECT_EQ(view.shownMesh()->triangles(), lod.tris);
        // A pair has 10 faces: one quad each in lod2 makes 60 indices, while lod0 averages 54 per
        // face.
        EXPECT_EQ(usedIndices(lod.tris), showLod2 ? 60 : 540);
    }
}
