#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Matrix.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// A unit quad in the xy plane at z = 0, wound clockwise seen from -z (its front faces -z).
Mesh quad() {
    Mesh m("quad");
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m.setTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

}  // namespace

TEST(Mesh, TrianglesSetBoundsOverEveryVertex) {
    Mesh m;
    // Whole fixed-size arrays: the unused tail of zeros counts towards the bounds.
    std::vector<Vector3> verts(8, Vector3(0.f));
    verts[0] = {1, 2, 3};
    verts[1] = {2, 4, 5};
    verts[2] = {3, 2, 4};
    ASSERT_TRUE(m.setVertices(verts));
    ASSERT_TRUE(m.setTriangles({0, 1, 2, 0, 0, 0}));
    EXPECT_EQ(m.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(m.bounds().max(), Vector3(3, 4, 5));
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 0, 0, 0}));
}

TEST(Mesh, InconsistentArraysAreRefused) {
    Mesh m = quad();
    const auto before = m.version();
    log::Capture capture;
    EXPECT_FALSE(m.setTriangles({0, 1, 4}));   // beyond the vertices
    EXPECT_FALSE(m.setTriangles({0, 1}));      // not whole triangles
    EXPECT_FALSE(m.setTriangles({0, 1, 2}, 3));  // no such sub-mesh
    EXPECT_FALSE(m.setNormals({{0, 0, 1}}));   // wrong length
    EXPECT_FALSE(m.setVertices({{0, 0, 0}}));  // triangles would point past the end
    EXPECT_EQ(capture.count(log::Level::Error), 5u);
    EXPECT_EQ(m.vertexCount(), 4);
    EXPECT_EQ(m.triangles().size(), 6u);
    EXPECT_EQ(m.version(), before);
    m.clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_TRUE(m.setVertices({{0, 0, 0}}));
}

TEST(Mesh, RecalculatedNormalsFaceTheClockwiseSide) {
    Mesh m = quad();
    m.recalculateNormals();
    ASSERT_EQ(m.normals().size(), 4u);
    for (const Vector3& n : m.normals()) EXPECT_TRUE(equal(n, {0, 0, -1}));
    // A vertex no triangle uses gets no direction.
    Mesh lone;
    lone.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    lone.setTriangles({0, 1, 2});
    lone.recalculateNormals();
    EXPECT_EQ(lone.normals()[3], Vector3(0.f));
}

TEST(Mesh, SubMeshes) {
    Mesh m = quad();
    m.setSubMeshCount(2);
    ASSERT_TRUE(m.setTriangles({0, 2, 3}, 1));
    EXPECT_EQ(m.getTriangles(0).size(), 6u);
    EXPECT_EQ(m.getTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(m.triangles().size(), 9u);
    ASSERT_TRUE(m.setTriangles({0, 1, 2}));  // the plain form leaves one sub-mesh
    EXPECT_EQ(m.subMeshCount(), 1);
}

TEST(Mesh, CombinePlacesEachInstance) {
    Mesh a = quad();
    a.recalculateNormals();
    Mesh b = quad();
    b.setColors(std::vector<Color>(4, Colors::red));
    Mesh out;
    out.combine({{&a, 0, translation({10, 0, 0})}, {&b, 0, trs({0, 0, 5}, euler(0, 90, 0), {2, 2, 2})}, {nullptr, 0, {}}});
    ASSERT_EQ(out.vertexCount(), 8);
    EXPECT_EQ(out.vertices()[2], Vector3(11, 1, 0));
    EXPECT_TRUE(equal(out.vertices()[6], {0, 2, 3}));  // (1,1,0) scaled, turned to -z, moved
    EXPECT_EQ(out.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // Arrays only one input had are filled for the others.
    ASSERT_EQ(out.normals().size(), 8u);
    EXPECT_TRUE(equal(out.normals()[0], {0, 0, -1}));
    EXPECT_EQ(out.normals()[4], Vector3(0.f));
    ASSERT_EQ(out.colors().size(), 8u);
    EXPECT_EQ(out.colors()[0], Colors::white);
    EXPECT_EQ(out.colors()[4], Colors::red);
    EXPECT_EQ(out.bounds().max(), Vector3(11, 2, 5));

    Mesh split;
    split.combine({{&a, 0, Matrix4x4(1.f)}, {&b, 0, Matrix4x4(1.f)}}, false);
    EXPECT_EQ(split.subMeshCount(), 2);
    EXPECT_EQ(split.getTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));

    // A mirroring matrix keeps faces facing out.
    Mesh mirrored;
    mirrored.combine({{&a, 0, scaling({1, 1, -1})}});
    mirrored.recalculateNormals();
    EXPECT_TRUE(equal(mirrored.normals()[0], {0, 0, 1}));
}
