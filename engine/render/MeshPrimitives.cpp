/*
 * Each shape function adds vertices and triangles to a local Builder, then build() moves the
 * arrays into a Mesh. Shapes pass triangle corners in whatever order is handy together with an
 * outward direction, and the Builder settles the winding. Where two faces need different normals,
 * the corner is stored once per face.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Scalar.h"

namespace engine::primitives {

namespace {

// Collects the arrays; every triangle is turned so its front faces `outward`.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Returns the new vertex's index for use in triangle(). Adding to all three arrays together
    // keeps their lengths equal, which the Mesh setters require.
    int vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Only the sign against `outward` matters, so it need not have unit length. For the cube's +z
    // face, corners a, b, d give a cross product along -z and a dot product of -1, so they are
    // stored as a, d, b.
    void triangle(int a, int b, int c, const Vector3& outward) {
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::dot(face, outward) < 0.f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // A flat square face of side 1 centred at `normal` / 2, spanned by `u` and `v`.
    void face(const Vector3& normal, const Vector3& u, const Vector3& v) {
        const Vector3 c = normal * 0.5f;
        const int a = vertex(c - u * 0.5f - v * 0.5f, normal, {0, 0});
        const int b = vertex(c - u * 0.5f + v * 0.5f, normal, {0, 1});
        const int d = vertex(c + u * 0.5f + v * 0.5f, normal, {1, 1});
        const int e = vertex(c + u * 0.5f - v * 0.5f, normal, {1, 0});
        triangle(a, b, d, normal);
        triangle(a, d, e, normal);
    }
    // Empties the builder, so call it once. The vertices must precede the other arrays, whose
    // lengths and indices are checked against them.
    Mesh build(const char* name) {
        Mesh mesh(name);
        mesh.setVertices(std::move(vertices));
        mesh.setNormals(std::move(normals));
        mesh.setUv(std::move(uv));
        mesh.setTriangles(std::move(triangles));
        return mesh;
    }
};

const Vector3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

}  // namespace

Mesh cube() {
    Builder b;
    b.face(kX, kZ, kY);
    b.face(-kX, kZ, kY);
    b.face(kY, kX, kZ);
    b.face(-kY, kX, kZ);
    b.face(kZ, kX, kY);
    b.face(-kZ, kX, kY);
    return b.build("Cube");
}

Mesh quad() {
    Builder b;
    const Vector3 front = -kZ;
    const int a = b.vertex({-0.5f, -0.5f, 0}, front, {0, 0});
    const int c = b.vertex({-0.5f, 0.5f, 0}, front, {0, 1});
    const int d = b.vertex({0.5f, 0.5f, 0}, front, {1, 1});
    const int e = b.vertex({0.5f, -0.5f, 0}, front, {1, 0});
    b.triangle(a, c, d, front);
    b.triangle(a, d, e, front);
    return b.build("Quad");
}

// The cube without its two y faces, leaving 16 vertices and 8 triangles.
Mesh unitLine() {
    Builder b;
    b.face(kX, kZ, kY);
    b.face(-kX, kZ, kY);
    b.face(kZ, kX, kY);
    b.face(-kZ, kX, kY);
    return b.build("UnitLine");
}

// Rings run from the +y pole down, each with segments + 1 vertices, the last repeating the first
// with u = 1. The defaults give 17 rows of 25, so 425 vertices, and 720 triangles.
Mesh sphere(int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            b.vertex(n * 0.5f, n,
                     {static_cast<float>(s) / static_cast<float>(segments), 1.f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Corners of one patch, going round it: with 24 segments, r = 1 and s = 2 give a = 27,
            // c = 28, d = 53, e = 52.
            const int a = r * row + s, c = a + 1, d = a + row + 1, e = a + row;
            // The sphere is centred on the origin, so the sum of the corners points outwards.
            const Vector3 out = b.vertices[a] + b.vertices[c] + b.vertices[d] + b.vertices[e];
            if (r > 0) b.triangle(a, c, d, out);               // the top ring's first triangle has no area
            if (r < rings - 1) b.triangle(a, d, e, out);       // nor the bottom ring's second
        }
    return b.build("Sphere");
}

Mesh cylinder(int segments) {
    // With only 2 sides, neighbouring normals would be opposite and their sum, used below as the
    // outward direction, would vanish.
    segments = std::max(3, segments);
    Builder b;
    for (int s = 0; s <= segments; ++s) {
        const float phi = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const Vector3 n(std::cos(phi), 0, std::sin(phi));
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        b.vertex(n * 0.5f + Vector3(0, 0.5f, 0), n, {u, 1});
        b.vertex(n * 0.5f - Vector3(0, 0.5f, 0), n, {u, 0});
    }
    for (int s = 0; s < segments; ++s) {
        // Side vertices alternate top and bottom, so each step round the axis advances by two.
        const int top = 2 * s, bottom = top + 1, nextTop = top + 2, nextBottom = top + 3;
        const Vector3 out = b.normals[top] + b.normals[nextTop];
        b.triangle(top, nextTop, nextBottom, out);
        b.triangle(top, nextBottom, bottom, out);
    }
    // The caps get vertices of their own, because their normals point along y while the side's
    // point outwards from the axis.
    for (const float y : {0.5f, -0.5f}) {
        const Vector3 n(0, y * 2.f, 0);
        const int centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            b.vertex({0.5f * std::cos(phi), y, 0.5f * std::sin(phi)}, n,
                     {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        // The rim follows its centre directly in the array; the last triangle ends on the repeated
        // rim vertex, so no index has to wrap round.
        for (int s = 0; s < segments; ++s) b.triangle(centre, centre + 1 + s, centre + 2 + s, n);
    }
    return b.build("Cylinder");
}

}  // namespace engine::primitives
