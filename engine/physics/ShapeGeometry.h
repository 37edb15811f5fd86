// World-space geometry of one collider shape (box, sphere, capsule or triangle mesh) and
// the exact tests the engine answers on it: bounds, closest point, sphere and box overlap.
// Boxes and spheres are closed-form; capsules and meshes against boxes go through
// Bullet's GJK. No test allocates; mesh tests walk every triangle the query box touches.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

// Triangles of a mesh collider in the collider's local space (indices, three per triangle).
struct MeshShapeData {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// Axis-aligned box by corners.
struct Aabb {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0.0f};                       // world position of the shape's centre
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation
    Vector3 halfExtents{0.5f};                  // box, scaled
    float radius = 0.5f;                        // sphere and capsule, scaled
    float halfSegment = 0.0f;                   // capsule: half the distance between cap centres
    int axis = 1;                               // capsule: 0 x, 1 y, 2 z
    const MeshShapeData* mesh = nullptr;        // mesh: local triangles ...
    Vector3 scale{1.0f};                        // ... and the scale they are drawn at
};

// A collider's shape in its own transform's space, before scale.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};   // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    const MeshShapeData* mesh = nullptr;  // mesh; must outlive every use of the description
};

namespace geometry {

// The shape placed by its transform's world pose and scale (the scale's absolute value;
// spheres take the largest axis, capsules the largest across their axis).
WorldShape place(const ShapeDesc& d, const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// Volume after scale; meshes have none.
float volume(const ShapeDesc& d, const Vector3& scale);

Aabb bounds(const WorldShape& s);
// The point of the shape nearest to p; p itself when p is inside a box, sphere or capsule.
Vector3 closestPoint(const WorldShape& s, const Vector3& p);
// Radius of a sphere about the centre that holds the shape (meshes: about their origin).
float boundingRadius(const WorldShape& s);
// Touching counts as overlapping.
bool overlapsSphere(const WorldShape& s, const Vector3& center, float radius);
bool overlapsBox(const WorldShape& s, const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);

Vector3 closestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);

}  // namespace geometry
}  // namespace engine
