#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "meshing/PieceMeshGen.h"
#include "Shapes.h"

using engine::Vector3;
using namespace shapes;

namespace {

constexpr float kEdgeMove = 0.00053033f;    // a quarter of the bevel's diagonal
constexpr float kCornerMove = 0.0010607f;   // half of it
const float kInvSqrt3 = 1.0f / std::sqrt(3.0f);
const float kInvSqrt2 = 1.0f / std::sqrt(2.0f);

void expectNear(Vector3 a, Vector3 b, float eps = 1e-6f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct Counts {
    int faces, lod0Indices, lod1Indices;
};
Counts counts(const Tessorin::Piece& p) {
    return {nonZero(p.lod1.norms) / 4, usedIndices(p.lod0.tris), usedIndices(p.lod1.tris)};
}

TEST(PieceMeshGen, LoneCubeAtOrigin) {
    auto p = piece(nullptr, {{0, 0, 0}});
    ASSERT_TRUE(PieceMeshGen::PopulateMeshInfo(*p, false, {}, {}));
    ASSERT_EQ(p->lod0.verts.size(), 1500u);
    ASSERT_EQ(p->lod0.tris.size(), 4500u);
    Counts c = counts(*p);
    EXPECT_EQ(c.faces, 6);
    EXPECT_EQ(c.lod0Indices, 324);
    EXPECT_EQ(c.lod1Indices, 36);
    // Inner vertex of the down face: in the face plane, face normal.
    expectNear(p->lod0.verts[0], {-0.0135f, -0.015f, 0.0135f});
    expectNear(p->lod0.norms[0], {0, -1, 0});
    // Its front-left corner: smoothed over three faces and drawn in along that normal.
    Vector3 cornerNormal = Vector3(-1, -1, 1) * kInvSqrt3;
    expectNear(p->lod0.norms[4], cornerNormal);
    expectNear(p->lod0.verts[4], Vector3(-0.015f, -0.015f, 0.015f) - cornerNormal * kCornerMove);
    // An edge rim vertex (down face, toward the left side): moved by the edge amount.
    Vector3 edgeNormal = Vector3(-1, -1, 0) * kInvSqrt2;
    expectNear(p->lod0.norms[5], edgeNormal);
    expectNear(p->lod0.verts[5], Vector3(-0.015f, -0.015f, 0.0135f) - edgeNormal * kEdgeMove);
    expectNear(p->lod1.verts[0], {-0.015f, -0.015f, 0.015f});
    for (int i = 96; i < 1500; ++i) ASSERT_EQ(p->lod0.verts[i], Vector3(0)) << i;
    // Triangles face outward: the first of the down face points down.
    Vector3 a = p->lod0.verts[0], b = p->lod0.verts[1], cc = p->lod0.verts[3];
    EXPECT_LT(glm::cross(b - a, cc - a).y, 0);
}

TEST(PieceMeshGen, RecentringMovesTheTailToo) {
    auto p = piece(nullptr, {{2, 0, 1}});
    ASSERT_TRUE(PieceMeshGen::PopulateMeshInfo(*p, true, {0.06f, 0, 0.03f}, {0, 0, 0}));
    expectNear(p->lod0.verts[0], {-0.0135f, -0.015f, 0.0135f});
    expectNear(p->lod0.verts[1499], {-0.06f, 0, -0.03f});
    expectNear(p->lod1.verts[1499], {-0.06f, 0, -0.03f});
    EXPECT_EQ(p->lod0.norms[1499], Vector3(0));
    ASSERT_TRUE(PieceMeshGen::PopulateMeshInfo(*p, true, {0.06f, 0, 0.03f}, {1, 1, 1}));
    expectNear(p->lod0.verts[0], {-0.0435f, -0.045f, -0.0165f});
}

TEST(PieceMeshGen, TwoCubesShareNoFaceAndSmoothAcrossTheJoin) {
    auto p = piece(nullptr, {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(PieceMeshGen::PopulateMeshInfo(*p, true, {0.015f, 0, 0}, {0, 0, 0}));
    Counts c = counts(*p);
    EXPECT_EQ(c.faces, 10);
    EXPECT_EQ(c.lod0Indices, 540);
    EXPECT_EQ(c.lod1Indices, 60);
    // First cube's down face, corner 13 = (+r, -r, +r): on the shared plane, front edge.
    Vector3 n = Vector3(0, -1, 1) * kInvSqrt2;
    expectNear(p->lod0.norms[13], n);
    expectNear(p->lod0.verts[13], Vector3(0, -0.015f, 0.015f) - n * kEdgeMove);
    // Vertex 12 of that face lies where only the two down faces meet: unmoved, face normal.
    expectNear(p->lod0.norms[12], {0, -1, 0});
    expectNear(p->lod0.verts[12], {0, -0.015f, 0.0135f});
}

TEST(PieceMeshGen, ShapeFaceCounts) {
    struct Case {
        const char* name;
        Coords coords;
        int faces;
    };
    for (const Case& k : {Case{"L", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 14},
                          Case{"T", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, 18},
                          Case{"row of 5", row(5), 22}, Case{"2x2x2", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                                                    {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}, 24}}) {
        auto p = piece(nullptr, k.coords);
        ASSERT_TRUE(PieceMeshGen::PopulateMeshInfo(*p, true, {}, {})) << k.name;
        Counts c = counts(*p);
        EXPECT_EQ(c.faces, k.faces) << k.name;
        EXPECT_EQ(c.lod0Indices, k.faces * 54) << k.name;
        EXPECT_EQ(c.lod1Indices, k.faces * 6) << k.name;
        // Every rim normal of a closed shape is a unit vector.
        for (int i = 0; i < k.faces * 16; ++i) ASSERT_NEAR(glm::length(p->lod0.norms[i]), 1.0f, 1e-5f) << k.name << i;
    }
}

TEST(PieceMeshGen, InnerCornerOfLIsNotDrawnIn) {
    // L: the U face of (0,0,0) meets the L face of (1,1,0) in a hollow edge.
    auto p = piece(nullptr, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    ASSERT_TRUE(PieceMeshGen::PopulateMeshInfo(*p, true, {}, {}));
    // First cube: faces D, F, U, B, L (R is closed). U is the third: vertices 32..47.
    // Its vertex 11 (u = +r toward R, on the hollow edge): normal mean of up and left.
    Vector3 n = Vector3(-1, 1, 0) * kInvSqrt2;
    expectNear(p->lod0.norms[32 + 11], n);
    // Its edge pair toward R is not collected (the neighbour exists): unmoved.
    expectNear(p->lod0.verts[32 + 11], {0.015f, 0.015f, 0.0135f});
}

TEST(PieceMeshGen, SizeLimit) {
    engine::log::Capture log;
    auto twenty = piece(nullptr, row(20));  // 82 open faces
    EXPECT_TRUE(PieceMeshGen::PopulateMeshInfo(*twenty, true, {}, {}));
    EXPECT_EQ(counts(*twenty).lod0Indices, 82 * 54);
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);

    auto twentyOne = piece(nullptr, row(21));  // 86: refused before writing past the arrays
    EXPECT_FALSE(PieceMeshGen::PopulateMeshInfo(*twentyOne, true, {}, {}));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[PieceMeshGen]"));
    EXPECT_EQ(twentyOne->lod0.tris.size(), 4500u);
    EXPECT_EQ(twentyOne->lod0.verts.size(), 1500u);

    // Unlinked segments build all six faces of every cube: 13 fit, 14 do not.
    EXPECT_TRUE(PieceMeshGen::PopulateMeshInfo(*piece(nullptr, row(13), false), false, {}, {}));
    EXPECT_FALSE(PieceMeshGen::PopulateMeshInfo(*piece(nullptr, row(14), false), false, {}, {}));
}

}  // namespace
