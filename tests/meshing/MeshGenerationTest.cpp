// The chamfered prototype generator: inset faces, chamfer strips, flush extensions,
// hollow-edge fillets and corner patches.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "meshing/MeshGeneration.h"
#include "MeshChecks.h"
#include "Shapes.h"

using engine::Vector3;
using namespace shapes;

namespace {

// Each call adds a new object to the current world, which owns it, so arrays filled by one
// generator do not carry over to the next.
MeshGeneration& generator() { return engine::World::current().createObject("chamfer").addComponent<MeshGeneration>(); }

const Coords kBar{{0, 0, 0}, {0, 0, -1}, {0, 0, -2}};
const Coords kL{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};

bool near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-6f; }

}  // namespace

TEST(MeshGeneration, CountsOfTheLoneCubeAndTheBar) {
    auto& gen = generator();
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, lone())));
    EXPECT_EQ(gen.arrays.vIndex, 24);
    // In indices that is 6 x 6 + 12 x 6 + 8 x 3 = 36 + 72 + 24 = 132. The 24 vertices are four for
    // each of the six faces, and strips and corners add none.
    EXPECT_EQ(gen.arrays.tIndex, 132);  // 6 quads, 12 strips, 8 corner triangles
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, kBar)));
    EXPECT_EQ(gen.arrays.vIndex, 88);
    EXPECT_EQ(gen.arrays.tIndex, 420);
    // Looks at the whole array without being told the counter, so the two have to agree on where
    // the used part ends.
    EXPECT_EQ(usedIndices(gen.arrays.tris), 420);
}

TEST(MeshGeneration, SurfacesAreClosedFacingOutAndInsideTheCubes) {
    struct Case {
        const char* name;
        Coords coords;
    };
    for (const Case& k : {Case{"lone", lone()}, Case{"bar", kBar}, Case{"pair along x", {{0, 0, 0}, {1, 0, 0}}},
                          Case{"L", kL}, Case{"square", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
                          Case{"tripod", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                          Case{"stairs", {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 2}}},
                          Case{"2x2x2", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}},
                          Case{"T", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 0, -1}}}}) {
        auto& gen = generator();
        auto p = piece(nullptr, k.coords);
        ASSERT_TRUE(gen.CreateShape(*p)) << k.name;
        // The whole arrays go in, unused tail included. That works because the check skips
        // triangles without area, and an empty string means that it found nothing wrong.
        EXPECT_EQ(meshcheck::closedAndOutward(gen.arrays.verts, gen.arrays.tris), "") << k.name;
        // Inside the box of the piece's cubes; a fillet reaches half a bevel into a hollow.
        const engine::Bounds b = p->BoundsFromSegments();
        for (int i = 0; i < gen.arrays.vIndex; ++i) {
            // Dividing by the cube size turns positions into cube units, in which a lone cube
            // reaches 0.015 / 0.03 = 0.5 from its centre. The extra 1e-4 in the limits absorbs
            // float rounding.
            const Vector3 v = gen.arrays.verts[static_cast<std::size_t>(i)] / 0.03f;
            for (int axis = 0; axis < 3; ++axis) {
                ASSERT_GE(v[axis], b.min()[axis] - 0.5f - 1e-4f) << k.name << i;
                ASSERT_LE(v[axis], b.max()[axis] + 0.5f + 1e-4f) << k.name << i;
            }
        }
    }
    // A lone cube is a 0.03 cube with its edges chamfered 0.003 and its faces unmoved.
    auto& gen = generator();
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, lone())));
    // The largest coordinate of a vertex is on a face plane, 0.03 / 2 = 0.015, and the smallest is
    // drawn in by the chamfer, 0.015 - 0.003 = 0.012.
    for (int i = 0; i < gen.arrays.vIndex; ++i) {
        const Vector3 v = gen.arrays.verts[static_cast<std::size_t>(i)];
        const Vector3 a = glm::abs(v);
        EXPECT_NEAR(std::max({a.x, a.y, a.z}), 0.015f, 1e-6f) << i;
        EXPECT_NEAR(std::min({a.x, a.y, a.z}), 0.012f, 1e-6f) << i;
    }
}

TEST(MeshGeneration, HollowEdgeOfTheLGetsTwoMeetingFillets) {
    auto& gen = generator();
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, kL)));
    int atPlus = 0, atMinus = 0;
    for (int i = 0; i < gen.arrays.vIndex; ++i) {
        // The hollow edge runs along z at x = y = 0.015. Half a bevel, 0.0015, to the left and up
        // from it gives (0.0135, 0.0165), and the ends stop a full bevel short of the cube's side,
        // at 0.015 - 0.003 = 0.012.
        atPlus += near(gen.arrays.verts[static_cast<std::size_t>(i)], {0.0135f, 0.0165f, 0.012f});
        atMinus += near(gen.arrays.verts[static_cast<std::size_t>(i)], {0.0135f, 0.0165f, -0.012f});
    }
    // One from the first cube's up face, one from the third cube's left face.
    EXPECT_EQ(atPlus, 2);
    EXPECT_EQ(atMinus, 2);
}

TEST(MeshGeneration, ArrayLimitsEndTheBuild) {
    engine::log::Capture log;
    auto& gen = generator();
    Coords twenty, twentyOne;
    // The second list receives just the last cube here. The other twenty are put in front of it
    // afterwards, so both rows run in the same order from 0 downwards.
    for (int i = 0; i < 21; ++i) (i < 20 ? twenty : twentyOne).push_back({0, 0, -i});
    twentyOne.insert(twentyOne.begin(), twenty.begin(), twenty.end());
    EXPECT_TRUE(gen.CreateShape(*piece(nullptr, twenty)));  // 2 x 138 + 18 x 144 = 2868 indices
    EXPECT_EQ(gen.arrays.tIndex, 2868);
    // Has to come before the larger build, since the same capture also collects the error expected
    // from that one.
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
    // One more middle cube adds 144 indices, and 2868 + 144 = 3012 no longer fits the 3000
    // entries. The build is refused and the array keeps its length instead of growing.
    EXPECT_FALSE(gen.CreateShape(*piece(nullptr, twentyOne)));  // 3012
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[MeshGeneration]"));
    EXPECT_EQ(gen.arrays.tris.size(), 3000u);
}

TEST(MeshGeneration, ShowsItsMeshWithNormalsFromTheTriangles) {
    auto& world = engine::World::current();
    auto& object = world.createObject("shown");
    auto& filter = object.addComponent<engine::MeshFilter>();
    auto& gen = object.addComponent<MeshGeneration>();
    // Piece and coordinates are set before the first step, so they are in place when the component
    // starts to run.
    gen.piece = std::make_shared<Tessorin::Piece>();
    gen.coords = lone();
    world.step(0.02f);
    world.step(0.02f);
    const engine::Mesh& mesh = *filter.sharedMesh();
    // The mesh receives the full fixed-length array, although the lone cube uses just its first 24
    // vertices. The loop below stops there because no triangle with area touches the rest.
    ASSERT_EQ(mesh.vertexCount(), 1500);
    EXPECT_EQ(usedIndices(mesh.triangles()), 132);
    for (int i = 0; i < 24; ++i) {
        const Vector3 n = mesh.normals()[static_cast<std::size_t>(i)];
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f) << i;
        // The cube is centred on the origin, so a vertex's own position points outward and a
        // positive product means that its normal does too.
        EXPECT_GT(glm::dot(n, mesh.vertices()[static_cast<std::size_t>(i)]), 0) << i;
    }
}

TEST(MeshGeneration, TheClosedCheckSeesGapsAndInwardFaces) {
    auto& gen = generator();
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, lone())));
    std::vector<int> tris(gen.arrays.tris.begin(), gen.arrays.tris.begin() + gen.arrays.tIndex);
    // Without its first triangle the surface has three edges whose partner in the other direction
    // is gone. The message goes on with coordinates, hence the search for a part of it.
    std::vector<int> gap(tris.begin() + 3, tris.end());
    EXPECT_NE(meshcheck::closedAndOutward(gen.arrays.verts, gap).find("open edge"), std::string::npos);
    // Swapping two corners turns every triangle round. Each edge still has its opposite, so the
    // surface counts as closed, but the enclosed volume changes sign.
    for (std::size_t t = 0; t < tris.size(); t += 3) std::swap(tris[t + 1], tris[t + 2]);
    EXPECT_EQ(meshcheck::closedAndOutward(gen.arrays.verts, tris), "faces inward");
}
