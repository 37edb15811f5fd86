/*
 * Builds each primitive shape and checks its counts, bounds, normals, winding and closedness. The
 * three parameterised tests run once for every entry of the case table and build the mesh afresh
 * from its function, so they share no mesh. A new shape needs only a new table entry with its
 * expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/math/VectorMath.h"
#include "engine/render/MeshPrimitives.h"

using namespace engine;

namespace {

// Expected numbers for one shape; volume is compared only when closed is set.
struct Case {
    const char* name;
    std::function<Mesh()> build;
    int vertices;
    int triangles;
    Vector3 min, max;
    bool closed;
    float volume;   // enclosed, for closed shapes
    Vector3 front;  // where every face looks; zero: away from the origin
};

// The counts follow from the build. A cube has 4 vertices for each of 6 faces. The sphere is a
// grid of 25 by 17 vertices, the seam column doubled, and each of the 48 cells touching a pole
// loses one of its two triangles. The cylinder has 2 rings of 25 for the side and a centre plus 25
// for each cap.
const Case kCases[] = {
    {"cube", [] { return primitives::cube(); }, 24, 12, Vector3(-0.5f), Vector3(0.5f), true, 1.f, {}},
    {"quad", [] { return primitives::quad(); }, 4, 2, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false, 0.f, {0, 0, -1}},
    {"unitLine", [] { return primitives::unitLine(); }, 16, 8, Vector3(-0.5f), Vector3(0.5f), false, 0.f, {}},
    // Facets hold a little less than the round shape: pi / 6 and pi / 4.
    {"sphere", [] { return primitives::sphere(24, 16); }, 25 * 17, 24 * 16 * 2 - 48, Vector3(-0.5f), Vector3(0.5f), true, 0.5127f, {}},
    {"cylinder", [] { return primitives::cylinder(24); }, 50 + 2 * 26, 48 + 48, Vector3(-0.5f), Vector3(0.5f), true, 0.7765f, {}},
};

using Key = std::tuple<long, long, long>;
// Rounds to steps of 1e-4, 0.5 becoming 5000, so vertices that share a place but differ in normal
// or uv count as one point. Without this the faces of a cube would look unconnected.
Key keyOf(const Vector3& p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

class MeshPrimitives : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(MeshPrimitives, FillTheUnitBoxWithConsistentArrays) {
    const Case& c = GetParam();
    const Mesh m = c.build();
    EXPECT_EQ(m.vertexCount(), c.vertices);
    EXPECT_EQ(static_cast<int>(m.triangles().size()), c.triangles * 3);
    EXPECT_EQ(m.normals().size(), m.vertices().size());
    EXPECT_EQ(m.uv().size(), m.vertices().size());
    EXPECT_NEAR(m.bounds().min().x, c.min.x, 1e-6f);
    EXPECT_NEAR(m.bounds().min().y, c.min.y, 1e-6f);
    EXPECT_NEAR(m.bounds().min().z, c.min.z, 1e-6f);
    EXPECT_NEAR(m.bounds().max().x, c.max.x, 1e-6f);
    EXPECT_NEAR(m.bounds().max().y, c.max.y, 1e-6f);
    EXPECT_NEAR(m.bounds().max().z, c.max.z, 1e-6f);
    for (const Vector3& n : m.normals()) EXPECT_NEAR(magnitude(n), 1.f, 1e-5f);
    for (const Vector2& t : m.uv()) {
        EXPECT_TRUE(t.x >= 0.f && t.x <= 1.f && t.y >= 0.f && t.y <= 1.f);
    }
}

TEST_P(MeshPrimitives, EveryTriangleFacesOutwardsAlongItsNormals) {
    const Case& c = GetParam();
    const Mesh m = c.build();
    const std::vector<int> tris = m.triangles();
    const auto& v = m.vertices();
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vector3 a = v[tris[i]], b = v[tris[i + 1]], d = v[tris[i + 2]];
        const Vector3 face = glm::cross(b - a, d - a);
        ASSERT_GT(magnitude(face), 0.f) << c.name << " triangle " << i / 3 << " has no area";
        const Vector3 centre = (a + b + d) / 3.f;
        // The centre serves as the outward direction because these shapes surround the origin. The
        // quad's plane passes through the origin, where that product would be 0, so it names its
        // front instead.
        const Vector3 outward = sqrMagnitude(c.front) > 0.f ? c.front : centre;
        EXPECT_GT(glm::dot(face, outward), 0.f) << c.name << " triangle " << i / 3;
        // Only the same side is asked for, since the normals of a round shape need not match its
        // flat facets.
        for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(face, m.normals()[tris[i + k]]), 0.f) << c.name;
    }
}

// Each edge, by position, is used at most once in each direction (faces wound alike);
// in a closed shape once in each (no holes), and the signed volume says the faces
// enclose the shape.
TEST_P(MeshPrimitives, FacesAreWoundAlikeAndClosedShapesAreWatertight) {
    const Case& c = GetParam();
    const Mesh m = c.build();
    const std::vector<int> tris = m.triangles();
    const auto& v = m.vertices();
    std::map<std::pair<Key, Key>, int> edges;
    float volume = 0.f;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        // Counts directed edges; the modulo joins the last corner back to the first.
        for (int k = 0; k < 3; ++k) ++edges[{keyOf(v[tris[i + k]]), keyOf(v[tris[i + (k + 1) % 3]])}];
        // The signed volume of the tetrahedron between this triangle and the origin; over a closed
        // shape these add up to the enclosed volume.
        volume += glm::dot(v[tris[i]], glm::cross(v[tris[i + 1]], v[tris[i + 2]])) / 6.f;
    }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << c.name;
        // A neighbour wound alike runs along the shared edge the other way, so an edge without its
        // reverse lies on a border. The quad's diagonal is paired and its 4 sides are open.
        if (!edges.contains({edge.second, edge.first})) ++open;
    }
    if (c.closed) {
        EXPECT_EQ(open, 0) << c.name;
        EXPECT_NEAR(volume, c.volume, 1e-3f) << c.name;
    } else {
        EXPECT_GT(open, 0) << c.name;
    }
}

// The case name becomes part of the test's name, so it must hold only letters, digits or
// underscores and be unique.
INSTANTIATE_TEST_SUITE_P(Shapes, MeshPrimitives, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The least is 3 by 2 for the sphere and 3 for the cylinder.
TEST(MeshPrimitivesCounts, TooFewSegmentsAreRaisedToTheLeastThatEnclosesAVolume) {
    EXPECT_EQ(primitives::sphere(1, 1).vertexCount(), primitives::sphere(3, 2).vertexCount());
    EXPECT_EQ(primitives::cylinder(0).vertexCount(), primitives::cylinder(3).vertexCount());
}
