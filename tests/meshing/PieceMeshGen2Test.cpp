/*
 * Builds small pieces with PieceMeshGen2 and checks both results: the lod2 mesh, whose triangles
 * are split between surface (tris) and seams to other pieces (edgeTris), and the close-up meshes,
 * compared with PieceMeshGen's output. A seam needs a level as well as a piece: the level's cells
 * say where neighbours are, the piece's own cubes which of them belong to it. The build helper
 * runs the lod2 builder and reduces its arrays to three counts, and tests that care about
 * positions read the arrays afterwards. Faces lie in blocks of 16 vertices, cube by cube, so
 * vertex v of face n, counted from zero, is at 16 * n + v.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "meshing/PieceMeshGen.h"
#include "meshing/PieceMeshGen2.h"
#include "Shapes.h"

using engine::Vector3;
using namespace shapes;

namespace {

// The expected values are written as bare braces in this member order, so reordering the fields
// would silently change what they mean.
struct Lod2Counts {
    int faces, tris, edgeTris;
    bool operator==(const Lod2Counts&) const = default;
};
// Lets a failed comparison print the three counts by name.
std::ostream& operator<<(std::ostream& os, const Lod2Counts& c) {
    return os << "{faces " << c.faces << ", tris " << c.tris << ", edgeTris " << c.edgeTris << "}";
}

Lod2Counts build(Tessorin::Piece& p) {
    // An ASSERT cannot be used in a function that returns a value, so a failed build is recorded
    // and the counts are returned all the same.
    EXPECT_TRUE(PieceMeshGen2::PopulateLod2Info(p, {}, {}, 0.003f));
    return {nonZero(p.lod2.norms) / 16, usedIndices(p.lod2.tris), usedIndices(p.lod2.edgeTris)};
}

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-6f);
    EXPECT_NEAR(a.y, b.y, 1e-6f);
    EXPECT_NEAR(a.z, b.z, 1e-6f);
}

TEST(PieceMeshGen2, OneCubeIsAClosedInsetCube) {
    // A level that holds the piece's own cell and an empty one must give the same mesh, since in
    // neither is there a neighbour to reach for.
    for (bool withCell : {true, false}) {
        auto lvl = level(withCell ? Coords{{0, 0, 0}} : Coords{});
        auto p = piece(lvl.get(), {{0, 0, 0}});
        EXPECT_EQ(build(*p), (Lod2Counts{6, 36, 0}));
        // D face (first) and L face (fifth) meet along their inner squares.
        expectNear(p->lod2.verts[0], {-0.0135f, -0.0135f, 0.0135f});
        // The inner squares are set in by 0.0015 (0.015 - 0.0015 = 0.0135), in depth as well, so
        // those of adjacent faces share their edges. That closes the cube with 6 indices a face,
        // 36 in all, and no rim triangles.
        expectNear(p->lod2.verts[4 * 16], {-0.0135f, -0.0135f, 0.0135f});
        expectNear(p->lod2.verts[4], {-0.015f, -0.0135f, 0.015f});  // rim, unreferenced
    }
}

TEST(PieceMeshGen2, SeamsAndSurfaceByShape) {
    struct Case {
        const char* name;
        Coords cells;
        std::vector<Coords> pieces;
        Lod2Counts first;  // of the first piece
    };
    Coords block{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    std::vector<Coords> eight;
    for (const auto& c : block) eight.push_back({c});
    Coords ell{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // A face's inner square and each strip or corner of its rim take 6 indices. The two-cube piece
    // has 10 squares and 8 strips round its joint: 60 + 48 = 108. Cut in two, each half has 5
    // squares (30) and 4 strips, now seams (24). A cube of the block has 3 squares (18), 6 strips
    // and 3 corners (54). The L has 14 squares and 14 strips: 84 + 84 = 168.
    for (const Case& k : {
             Case{"two-cube piece", {{0, 0, 0}, {1, 0, 0}}, {{{0, 0, 0}, {1, 0, 0}}}, {10, 108, 0}},
             Case{"two one-cube pieces", {{0, 0, 0}, {1, 0, 0}}, {{{0, 0, 0}}, {{1, 0, 0}}}, {5, 30, 24}},
             Case{"block of eight pieces", block, eight, {3, 18, 54}},
             Case{"L piece", ell, {ell}, {14, 168, 0}},
         }) {
        auto lvl = level(k.cells);
        std::vector<std::shared_ptr<Tessorin::Piece>> ps;
        for (const auto& coords : k.pieces) ps.push_back(piece(lvl.get(), coords));
        EXPECT_EQ(build(*ps[0]), k.first) << k.name;
        for (auto& p : ps) {  // by symmetry every piece of these shapes has the same counts
            Lod2Counts c = build(*p);
            EXPECT_EQ(c.tris + c.edgeTris, k.first.tris + k.first.edgeTris) << k.name;
        }
    }
}

TEST(PieceMeshGen2, FoldedInRimReachesTheNeighbouringFacePlane) {
    Coords ell{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    auto lvl = level(ell);
    auto whole = piece(lvl.get(), ell);
    build(*whole);
    // Cube (0,0,0): faces D, F, U, B, L; U is the third, vertices 32..47. Its rim toward R
    // reaches rpb, the plane of the L face of (1,1,0).
    for (int v = 10; v <= 13; ++v) EXPECT_NEAR(whole->lod2.verts[32 + v].x, 0.0165f, 1e-6f) << v;
    // Its strip R (2, 11, 3), (3, 11, 12) is surface.
    const std::vector<int>& t = whole->lod2.tris;
    bool found = false;
    // Indices count from the start of the piece's array, so the face's own 2, 11, 3 appear as 34,
    // 43, 35 after adding 32.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) found |= t[i] == 34 && t[i + 1] == 43 && t[i + 2] == 35;
    EXPECT_TRUE(found);

    // Split off the cube at (1,1,0): the same strip becomes seam, still reaching rpb.
    auto split = piece(lvl.get(), {{0, 0, 0}, {1, 0, 0}});
    build(*split);
    EXPECT_NEAR(split->lod2.verts[32 + 10].x, 0.0165f, 1e-6f);
    const std::vector<int>& e = split->lod2.edgeTris;
    found = false;
    for (std::size_t i = 0; i + 2 < e.size(); i += 3) found |= e[i] == 34 && e[i + 1] == 43 && e[i + 2] == 35;
    EXPECT_TRUE(found);
}

TEST(PieceMeshGen2, ShiftAndIgnoredBevel) {
    auto lvl = level({{0, 0, 0}});
    auto p = piece(lvl.get(), {{0, 0, 0}});
    ASSERT_TRUE(PieceMeshGen2::PopulateLod2Info(*p, {0.03f, 0, 0}, {1, 0, 0}, 0.003f));
    // A copy, because the next build writes into the same arrays.
    auto a = p->lod2.verts;
    ASSERT_TRUE(PieceMeshGen2::PopulateLod2Info(*p, {0.03f, 0, 0}, {1, 0, 0}, 0.5f));
    EXPECT_EQ(a, p->lod2.verts);
    expectNear(p->lod2.verts[1499], {-0.06f, 0, 0});
    // The offset 0.03 and one cell of 0.03 are both subtracted: -0.0135 - 0.06 = -0.0735. The
    // unused tail is shifted as well, which is why its zero vertices end up at -0.06.
    expectNear(p->lod2.verts[0], {-0.0735f, -0.0135f, 0.0135f});
}

TEST(PieceMeshGen2, SizeLimit) {
    engine::log::Capture log;
    Coords slab;
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 5; ++z) slab.push_back({x, 0, z});
    auto slabLevel = level(slab);
    auto slabPiece = piece(slabLevel.get(), slab);
    // 30 up, 30 down and 22 side faces make 82 squares. Rims towards neighbours add 232 strips and
    // 160 corners, and (82 + 232 + 160) x 6 = 2844.
    EXPECT_EQ(build(*slabPiece), (Lod2Counts{82, 2844, 0}));
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);

    auto rowLevel = level(row(30));
    auto rowPiece = piece(rowLevel.get(), row(30));  // 122 faces
    // 122 faces of 16 vertices would need 1952 places where there are 1500, so the build is
    // refused and the array keeps its length.
    EXPECT_FALSE(PieceMeshGen2::PopulateLod2Info(*rowPiece, {}, {}, 0.003f));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[PieceMeshGen2]"));
    EXPECT_EQ(rowPiece->lod2.verts.size(), 1500u);
}

TEST(PieceMeshGen2, CloseUpBuildMatchesThePieceMeshBuilder) {
    Coords ell{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    struct Case {
        const char* name;
        Coords coords;
        bool link, useCoordinates;
    };
    for (const Case& k : {Case{"lone cube at its localPos", {{0, 0, 0}}, true, false},
                          Case{"L piece, re-centred", ell, true, true},
                          Case{"unlinked row", row(3), false, true}}) {
        // Two equal but separate pieces, so neither builder can find results left by the other.
        auto a = piece(nullptr, k.coords, k.link), b = piece(nullptr, k.coords, k.link);
        ASSERT_TRUE(PieceMeshGen::PopulateMeshInfo(*a, k.useCoordinates, {0.015f, 0, 0}, {1, 0, 2})) << k.name;
        ASSERT_TRUE(PieceMeshGen2::PopulateMeshInfo(*b, k.useCoordinates, {0.015f, 0, 0}, {1, 0, 2})) << k.name;
        // Compared exactly, without a tolerance: a change to the order of faces or of the
        // arithmetic in one builder has to be made in the other too.
        EXPECT_EQ(a->lod0.verts, b->lod0.verts) << k.name;
        EXPECT_EQ(a->lod0.norms, b->lod0.norms) << k.name;
        EXPECT_EQ(a->lod0.tris, b->lod0.tris) << k.name;
        EXPECT_EQ(a->lod1.verts, b->lod1.verts) << k.name;
        EXPECT_EQ(a->lod1.norms, b->lod1.norms) << k.name;
        EXPECT_EQ(a->lod1.tris, b->lod1.tris) << k.name;
        EXPECT_TRUE(b->lod2.verts.empty()) << k.name;  // the miniature is not touched
    }

    // The same limit (a row of 21 has 86 open faces), reported under this class's name.
    engine::log::Capture log;
    // The vertices would still fit (86 x 16 = 1376 of 1500), but the indices do not: 86 x 54 =
    // 4644 of 4500.
    auto tooLong = piece(nullptr, row(21));
    EXPECT_FALSE(PieceMeshGen2::PopulateMeshInfo(*tooLong, true, {}, {}));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[PieceMeshGen2] Piece mesh does not fit"));
    EXPECT_FALSE(log.contains("[PieceMeshGen] "));
}

}  // namespace
