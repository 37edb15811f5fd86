// The prototype generators with flat 16-vertex faces: explicit normals, averaged normals
// and the per-component bevelled builder.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "meshing/MeshGenerationNormal.h"
#include "meshing/MeshGenerationNormalBackup.h"
#include "meshing/PieceMeshGeneration2.h"
#include "MeshChecks.h"
#include "Shapes.h"

using engine::Vector3;
using namespace shapes;

namespace {

void expectNear(Vector3 a, Vector3 b, const std::string& what, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

template <typename T>
T& make() {
    return engine::World::current().createObject("generator").addComponent<T>();
}

const Coords kPair{{0, 0, 0}, {1, 0, 0}};
const Coords kFold{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};  // an inner fold between (1,0,0) and (0,1,0)

}  // namespace

TEST(PrototypeGenerators, CountsAndClosedSurfaces) {
    struct Case {
        const char* name;
        Coords coords;
        int vertices, indices;
    };
    for (const Case& k : {Case{"lone", lone(), 96, 324}, Case{"pair", kPair, 160, 540}, Case{"fold", kFold, 224, 756},
                          Case{"row of 5", row(5), 352, 1188}}) {
        auto p = piece(nullptr, k.coords);
        auto& explicitNormals = make<MeshGenerationNormal>();
        auto& averaged = make<MeshGenerationNormalBackup>();
        auto& perComponent = make<PieceMeshGeneration2>();
        ASSERT_TRUE(explicitNormals.CreateShape(*p)) << k.name;
        ASSERT_TRUE(averaged.CreateShape(*p)) << k.name;
        ASSERT_TRUE(perComponent.CreateShape(*p)) << k.name;
        for (const FixedMeshArrays* a : {&explicitNormals.arrays, &averaged.arrays, &perComponent.arrays}) {
            EXPECT_EQ(a->vIndex, k.vertices) << k.name;
            EXPECT_EQ(a->tIndex, k.indices) << k.name;
            EXPECT_EQ(usedIndices(a->tris), k.indices) << k.name;
            EXPECT_EQ(meshcheck::closedAndOutward(a->verts, a->tris), "") << k.name;
        }
        EXPECT_EQ(averaged.edgeVertices.size(), static_cast<std::size_t>(k.vertices / 16 * 12)) << k.name;
        // Every normal leans out of its own face.
        for (int i = 0; i < k.vertices; ++i) {
            const Vector3 face = averaged.arrays.norms[static_cast<std::size_t>(i - i % 16)];  // inner vertex 0
            ASSERT_GT(glm::dot(explicitNormals.arrays.norms[static_cast<std::size_t>(i)], face), 0) << k.name << i;
            ASSERT_NEAR(glm::length(averaged.arrays.norms[static_cast<std::size_t>(i)]), 1.0f, 1e-5f) << k.name << i;
        }
    }
}

TEST(PrototypeGenerators, ExplicitNormalsFollowTheCellsAround) {
    auto& gen = make<MeshGenerationNormal>();
    const auto& n = gen.arrays.norms;
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, lone())));
    // Down face of a lone cube: convex sums on every edge and corner; positions with bevel 0.003.
    const struct {
        int vertex;
        Vector3 normal;
    } lone[] = {{0, {0, -1, 0}},   {5, {-1, -1, 0}},  {6, {-1, -1, 0}}, {8, {0, -1, -1}}, {9, {0, -1, -1}},
                {11, {1, -1, 0}},  {12, {1, -1, 0}},  {14, {0, -1, 1}}, {15, {0, -1, 1}}, {4, {-1, -1, 1}},
                {7, {-1, -1, -1}}, {10, {1, -1, -1}}, {13, {1, -1, 1}}};
    for (const auto& c : lone) EXPECT_EQ(n[static_cast<std::size_t>(c.vertex)], c.normal) << c.vertex;
    expectNear(gen.arrays.verts[0], {-0.012f, -0.015f, 0.012f}, "inner");
    expectNear(gen.arrays.verts[5], {-0.015f, -0.015f, 0.012f}, "rim");

    // Two cubes along x: the down faces run on over the joint.
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, kPair)));
    EXPECT_EQ(n[11], Vector3(0, -1, 0));
    EXPECT_EQ(n[12], Vector3(0, -1, 0));
    EXPECT_EQ(n[10], Vector3(0, -1, -1));
    EXPECT_EQ(n[13], Vector3(0, -1, 1));
    EXPECT_EQ(n[85], Vector3(0, -1, 0));
    EXPECT_EQ(n[86], Vector3(0, -1, 0));
    EXPECT_EQ(n[84], Vector3(0, -1, 1));
    EXPECT_EQ(n[87], Vector3(0, -1, -1));
    expectNear(gen.arrays.verts[80], {0.018f, -0.015f, 0.012f}, "second cube");

    // Both sides of an inner fold lean the same way: the left edge of the up face of
    // (1,0,0) and the down edge of the right face of (0,1,0).
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, kFold)));
    // (0,0,0): D F B L = 4 faces (U and R closed); (1,0,0): D F U B R; its U is face 7.
    const int upOfSecond = (4 + 2) * 16;
    EXPECT_EQ(n[static_cast<std::size_t>(upOfSecond + 5)], Vector3(1, 1, 0));
    // (0,1,0): F U B L R; its R is face 4 + 5 + 4, down edge is its side B (-v): pair 14, 15.
    const int rightOfThird = (4 + 5 + 4) * 16;
    EXPECT_EQ(n[static_cast<std::size_t>(rightOfThird + 14)], Vector3(1, 1, 0));

    // Every corner follows one rule: a lone diagonal neighbour leaves a convex corner.
    auto diagonal = piece(nullptr, {{0, 0, 0}, {1, 1, 0}});
    ASSERT_TRUE(gen.CreateShape(*diagonal));
    // Up face of the first cube is its third face; corner 10 is its up-front-right corner.
    EXPECT_EQ(n[2 * 16 + 10], Vector3(1, 1, 1));
    // Its right edge meets the diagonal cube in a concave fold.
    EXPECT_EQ(n[2 * 16 + 11], Vector3(-1, 1, 0));
}

TEST(PrototypeGenerators, AveragedNormalsMeanEveryFaceAtAPoint) {
    auto& gen = make<MeshGenerationNormalBackup>();
    const auto& n = gen.arrays.norms;
    const float h = 1 / std::sqrt(2.0f), t = 1 / std::sqrt(3.0f);
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, lone())));
    expectNear(gen.arrays.verts[0], {-0.014f, -0.015f, 0.014f}, "inner");
    expectNear(n[5], {-h, -h, 0}, "edge");
    expectNear(n[4], {-t, -t, t}, "corner");
    expectNear(n[0], {0, -1, 0}, "inner");

    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, kPair)));
    expectNear(n[11], {0, -1, 0}, "joint");
    expectNear(n[10], {0, -h, -h}, "joint corner back");
    expectNear(n[13], {0, -h, h}, "joint corner front");

    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, kFold)));
    const int upOfSecond = (4 + 2) * 16;
    expectNear(n[static_cast<std::size_t>(upOfSecond + 5)], {h, h, 0}, "fold");
    // Five face corners meet at each end of the fold: three front, one up, one right.
    const float a = 1 / std::sqrt(11.0f);
    expectNear(n[static_cast<std::size_t>(upOfSecond + 7)], {a, a, 3 * a}, "fold end");
}

TEST(PrototypeGenerators, PerComponentBuilderMeansOnlyItsOwnCube) {
    auto& gen = make<PieceMeshGeneration2>();
    const auto& n = gen.normsCopy;
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, lone())));
    expectNear(gen.arrays.verts[0], {-0.014f, -0.015f, 0.014f}, "inner");
    expectNear(n[4], Vector3(-1, -1, 1) / 3.0f, "corner");
    expectNear(n[5], Vector3(-1, -1, 0) / 2.0f, "edge");
    expectNear(n[0], {0, -1, 0}, "inner");

    // On the joint of two cubes each keeps the mean of its own cube's faces.
    ASSERT_TRUE(gen.CreateShape(*piece(nullptr, kPair)));
    expectNear(n[10], Vector3(0, -1, -1) / 2.0f, "joint corner");
    expectNear(n[11], {0, -1, 0}, "joint edge");

    // Cubes far apart, any coordinates: neither takes the other's normals.
    auto far = piece(nullptr, {{0, 1, 0}, {10, 0, 0}, {-3, 0, 0}});
    ASSERT_TRUE(gen.CreateShape(*far));
    const std::vector<Vector3> first(n.begin(), n.begin() + gen.arrays.vIndex);
    for (int c = 0; c < 3; ++c) {
        expectNear(n[static_cast<std::size_t>(c * 96 + 4)], Vector3(-1, -1, 1) / 3.0f, "far corner");
        expectNear(n[static_cast<std::size_t>(c * 96 + 5)], Vector3(-1, -1, 0) / 2.0f, "far edge");
    }
    // A second build of the same piece hands over the same arrays.
    ASSERT_TRUE(gen.CreateShape(*far));
    EXPECT_EQ(std::vector<Vector3>(n.begin(), n.begin() + gen.arrays.vIndex), first);
}

TEST(PrototypeGenerators, ArrayLimitsEndTheBuildAtTheFirstFaceThatDoesNotFit) {
    // Faces come in even numbers: the last count that fits, then the first that does not.
    engine::log::Capture log;
    auto& explicitNormals = make<MeshGenerationNormal>();     // 111 faces
    auto& averaged = make<MeshGenerationNormalBackup>();      // 83 faces
    auto& perComponent = make<PieceMeshGeneration2>();        // 83 faces
    EXPECT_TRUE(explicitNormals.CreateShape(*piece(nullptr, scattered(2, 15))));  // 110
    EXPECT_EQ(explicitNormals.arrays.tIndex, 110 * 54);
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
    EXPECT_FALSE(explicitNormals.CreateShape(*piece(nullptr, scattered(1, 17))));  // 112
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[MeshGenerationNormal]"));
    EXPECT_EQ(explicitNormals.arrays.tris.size(), 6000u);
    EXPECT_EQ(explicitNormals.arrays.verts.size(), 3000u);

    EXPECT_TRUE(averaged.CreateShape(*piece(nullptr, scattered(1, 12))));  // 82
    EXPECT_TRUE(perComponent.CreateShape(*piece(nullptr, scattered(1, 12))));
    EXPECT_EQ(log.count(engine::log::Level::Error), 1u);
    EXPECT_FALSE(averaged.CreateShape(*piece(nullptr, scattered(3, 9))));  // 84
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[MeshGenerationNormalBackup]"));
    EXPECT_FALSE(perComponent.CreateShape(*piece(nullptr, scattered(3, 9))));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[PieceMeshGeneration2]"));
    EXPECT_EQ(averaged.arrays.tris.size(), 4500u);
    // Rows as long as they go: 27 cubes (110 faces) and 20 (82) build.
    EXPECT_TRUE(explicitNormals.CreateShape(*piece(nullptr, row(27))));
    EXPECT_TRUE(averaged.CreateShape(*piece(nullptr, row(20))));
}

TEST(PrototypeGenerators, ShowTheirMeshAfterTheDelay) {
    auto& world = engine::World::current();
    auto& object = world.createObject("shown");
    auto& filter = object.addComponent<engine::MeshFilter>();
    auto& gen = object.addComponent<MeshGenerationNormal>();
    gen.piece = std::make_shared<Tessorin::Piece>();
    gen.coords = kPair;
    world.step(0.1f);
    ASSERT_EQ(filter.sharedMesh(), gen.shownMesh());
    EXPECT_EQ(gen.piece->segments.Count(), 2);
    EXPECT_EQ(filter.sharedMesh()->vertexCount(), 0);
    for (int i = 0; i < 6; ++i) world.step(0.1f);
    EXPECT_EQ(filter.sharedMesh()->vertexCount(), 3000);
    EXPECT_EQ(filter.sharedMesh()->normals()[85], Vector3(0, -1, 0));
    EXPECT_EQ(usedIndices(filter.sharedMesh()->triangles()), 540);

    // Too big a piece leaves the mesh empty.
    auto& big = world.createObject("big");
    big.addComponent<engine::MeshFilter>();
    auto& tooBig = big.addComponent<MeshGenerationNormalBackup>();
    tooBig.piece = std::make_shared<Tessorin::Piece>();
    tooBig.coords = row(21);
    engine::log::Capture log;
    for (int i = 0; i < 3; ++i) world.step(0.1f);
    EXPECT_EQ(tooBig.shownMesh()->vertexCount(), 0);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "[MeshGenerationNormalBackup]"));
}
