/*
 * Turns a collider description and a world pose into a WorldShape, then answers volume, bounds,
 * closest-point and overlap questions about it. place() bakes the scale into box, sphere and
 * capsule sizes, while a mesh keeps its local vertices and has them transformed anew on every
 * question. The overlap tests try cheap rejects first, by centre distance or axis-aligned boxes,
 * and only then the exact test. A box query against a sphere is closed-form; against a box,
 * capsule or triangle it goes to Bullet. Nothing is kept between calls.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::geometry {
namespace {

btVector3 bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

// Bullet's quaternion constructor takes w last, while the engine's own takes it first, so the
// components are passed by name.
btTransform btPose(const Vector3& p, const Quaternion& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), bt(p));
}

Vector3 axisVector(int axis) {
    Vector3 v(0.0f);
    v[axis] = 1.0f;
    return v;
}

// Gives the centres of the two end caps, not the capsule's tips, so callers still have to add the
// radius. After rotation either end may hold the larger coordinate on an axis.
void capsuleSegment(const WorldShape& s, Vector3& a, Vector3& b) {
    const Vector3 d = s.rotation * (axisVector(s.axis) * s.halfSegment);
    a = s.center - d;
    b = s.center + d;
}

Vector3 closestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A capsule no longer than its own width has halfSegment 0, so both ends coincide and the
    // division below would be 0 / 0.
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Scales first, then rotates, then translates. The scale keeps its sign, so a negative axis
// mirrors the mesh. The index is not checked here.
Vector3 meshVertex(const WorldShape& s, std::uint32_t i) {
    return s.center + s.rotation * (s.mesh->vertices[i] * s.scale);
}

// Calls fn with the world-space corners of one triangle after another; fn returns true to go on
// and false to stop the walk.
template <class Fn>
void forEachTriangle(const WorldShape& s, Fn&& fn) {
    if (!s.mesh) return;
    const auto& idx = s.mesh->indices;
    const std::size_t n = s.mesh->vertices.size();
    // Testing t + 2 leaves out an incomplete last triple: 7 indices give the triangles at 0 and 3,
    // and the seventh is ignored.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        // A triangle naming a vertex that does not exist is skipped on its own; the ones after it
        // are still visited.
        if (idx[t] >= n || idx[t + 1] >= n || idx[t + 2] >= n) continue;
        if (!fn(meshVertex(s, idx[t]), meshVertex(s, idx[t + 1]), meshVertex(s, idx[t + 2]))) return;
    }
}

bool aabbOverlap(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Each world axis gathers the absolute share of the three rotated half extents, so no corner has
// to be computed. glm stores columns first, so r[j][i] is row i of box axis j. Half extents (2, 1,
// 1) turned 90 degrees about z give e = (1, 2, 1).
Aabb boxBounds(const Vector3& c, const Vector3& h, const Quaternion& q) {
    const glm::mat3 r = glm::mat3_cast(q);
    Vector3 e(0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(r[j][i]) * h[j];
    return {c - e, c + e};
}

// Distance test between two convex Bullet shapes; touching counts.
bool convexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btVoronoiSimplexSolver simplex;
    // Plain GJK measures gaps between separate shapes; this solver supplies the depth once they
    // penetrate, which Bullet reports as a negative distance.
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(&a, &b, &simplex, &epa);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ta;
    input.m_transformB = tb;
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    // The small tolerance lets shapes that just touch pass in spite of rounding.
    return out.m_hasResult && out.m_distance <= 1e-6f;
}

}  // namespace

// Only the size fields that belong to the kind are filled; the others keep their defaults and mean
// nothing. The signed scale moves the centre offset, so a mirrored transform mirrors it too, while
// sizes use the absolute scale. A mesh ignores the description's centre.
WorldShape place(const ShapeDesc& d, const Vector3& position, const Quaternion& rotation, const Vector3& s) {
    WorldShape w;
    const Vector3 a = glm::abs(s);
    w.kind = d.kind;
    w.rotation = rotation;
    switch (d.kind) {
        case ShapeKind::Box: w.halfExtents = glm::abs(d.size) * a * 0.5f; break;
        case ShapeKind::Sphere: w.radius = std::abs(d.radius) * std::max(a.x, std::max(a.y, a.z)); break;
        case ShapeKind::Capsule: {
            // The axis is used as an index into the scale just below, so it has to stay within
            // 0..2.
            const int i = std::clamp(d.axis, 0, 2);
            w.axis = i;
            w.radius = std::abs(d.radius) * std::max(a[(i + 1) % 3], a[(i + 2) % 3]);
            // The height runs from tip to tip, so the cap radius comes off each half: height 2 and
            // radius 0.5 leave 0.5. Height 1 with radius 1 would give -0.5 and is held at 0, which
            // makes the capsule a sphere.
            w.halfSegment = std::max(0.0f, std::abs(d.height) * a[i] * 0.5f - w.radius);
            break;
        }
        case ShapeKind::Mesh:
            w.mesh = d.mesh;
            w.scale = s;
            break;
    }
    // Mesh vertices are in the transform's space; the other shapes sit at their centre.
    w.center = d.kind == ShapeKind::Mesh ? position : position + rotation * (d.center * s);
    return w;
}

// Places the shape at the origin only to reuse the scaling rules of place(); position and rotation
// do not affect volume.
float volume(const ShapeDesc& d, const Vector3& s) {
    const WorldShape w = place(d, Vector3(0.0f), Quaternion(1, 0, 0, 0), s);
    switch (d.kind) {
        case ShapeKind::Box: return 8.0f * w.halfExtents.x * w.halfExtents.y * w.halfExtents.z;
        case ShapeKind::Sphere: return 4.18879f * w.radius * w.radius * w.radius;
        case ShapeKind::Capsule:
            // A cylinder of length 2 * halfSegment plus both caps as one sphere: radius 0.5 and
            // halfSegment 0.5 give about 0.785 + 0.524 = 1.309.
            return 6.2831853f * w.radius * w.radius * w.halfSegment + 4.18879f * w.radius * w.radius * w.radius;
        case ShapeKind::Mesh: return 0.0f;
    }
    return 0.0f;
}

// Finds which region of the triangle p projects into, trying corners and edges before the face.
// The order matters, because later tests rely on the earlier regions being ruled out.
Vector3 closestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Ericson, Real-Time Collision Detection 5.1.5.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, so the quotient is how far along the edge p falls.
    // With a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4 and d3 is -12, so 4 / 16 gives
    // (1,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    // d4 - d3 is the projection of p on edge bc measured from b, and d5 - d6 the same measured
    // from c.
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only the face is left: va, vb and vc are in proportion to the weights of a, b and c, and
    // dividing by their sum makes the weights add up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

Aabb bounds(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: return boxBounds(s.center, s.halfExtents, s.rotation);
        case ShapeKind::Sphere: return {s.center - Vector3(s.radius), s.center + Vector3(s.radius)};
        case ShapeKind::Capsule: {
            Vector3 a, b;
            capsuleSegment(s, a, b);
            return {glm::min(a, b) - Vector3(s.radius), glm::max(a, b) + Vector3(s.radius)};
        }
        case ShapeKind::Mesh: {
            // A mesh without vertices has a box of zero size at its position.
            if (!s.mesh || s.mesh->vertices.empty()) return {s.center, s.center};
            // Starting from a real vertex keeps the mesh's origin out of the box when no vertex
            // lies there. Vertices that no triangle uses still count.
            Aabb box{meshVertex(s, 0), meshVertex(s, 0)};
            for (std::uint32_t i = 1; i < s.mesh->vertices.size(); ++i) {
                const Vector3 v = meshVertex(s, i);
                box.min = glm::min(box.min, v);
                box.max = glm::max(box.max, v);
            }
            return box;
        }
    }
    return {s.center, s.center};
}

Vector3 closestPoint(const WorldShape& s, const Vector3& p) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const Quaternion inv = glm::inverse(s.rotation);
            // In the box's own frame the nearest point is a clamp per axis; a point inside passes
            // through it unchanged.
            const Vector3 local = glm::clamp(inv * (p - s.center), -s.halfExtents, s.halfExtents);
            return s.center + s.rotation * local;
        }
        case ShapeKind::Sphere: {
            const Vector3 d = p - s.center;
            const float len = glm::length(d);
            // Returning early for inside points also keeps a len of 0 away from the division
            // below.
            if (len <= s.radius) return p;
            return s.center + d * (s.radius / len);
        }
        case ShapeKind::Capsule: {
            Vector3 a, b;
            capsuleSegment(s, a, b);
            // A capsule is every point within the radius of its segment, so from here on it is
            // handled as a sphere centred at q.
            const Vector3 q = closestOnSegment(p, a, b);
            const Vector3 d = p - q;
            const float len = glm::length(d);
            if (len <= s.radius) return p;
            return q + d * (s.radius / len);
        }
        case ShapeKind::Mesh: {
            // With no usable triangle the result stays p itself, which a caller cannot tell from a
            // point lying on the mesh.
            Vector3 best = p;
            float bestD2 = std::numeric_limits<float>::infinity();
            forEachTriangle(s, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
                const Vector3 q = closestPointOnTriangle(p, a, b, c);
                const float d2 = glm::dot(q - p, q - p);
                if (d2 < bestD2) {
                    bestD2 = d2;
                    best = q;
                }
                // The nearest triangle is known only after the whole walk, so it never stops
                // early.
                return true;
            });
            return best;
        }
    }
    return p;
}

// For a box this is the distance to a corner: half extents (1, 2, 2) give 3. A mesh returns
// infinity, so no distance test can reject it.
float boundingRadius(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: return glm::length(s.halfExtents);
        case ShapeKind::Sphere: return s.radius;
        case ShapeKind::Capsule: return s.radius + s.halfSegment;
        case ShapeKind::Mesh: return std::numeric_limits<float>::infinity();
    }
    return std::numeric_limits<float>::infinity();
}

bool overlapsSphere(const WorldShape& s, const Vector3& center, float radius) {
    if (s.kind != ShapeKind::Mesh) {
        // Most candidates of a small query are ruled out by their centre distance alone.
        const float reach = radius + boundingRadius(s);
        const Vector3 d = center - s.center;
        // Comparing squares avoids a root, and the strict sign lets a touching pair through to the
        // exact test.
        if (glm::dot(d, d) > reach * reach) return false;
    }
    if (s.kind == ShapeKind::Mesh) {
        const Aabb query{center - Vector3(radius), center + Vector3(radius)};
        bool hit = false;
        const float r2 = radius * radius;
        forEachTriangle(s, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
            const Aabb tri{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
            // Passing over a triangle leaves hit false, since a true hit would already have ended
            // the walk.
            if (!aabbOverlap(tri, query)) return true;
            const Vector3 q = closestPointOnTriangle(center, a, b, c);
            hit = glm::dot(q - center, q - center) <= r2;
            return !hit;
        });
        return hit;
    }
    // A centre inside the shape comes back unchanged, so its distance is 0 and it counts as a hit.
    const Vector3 q = closestPoint(s, center);
    return glm::dot(q - center, q - center) <= radius * radius;
}

bool overlapsBox(const WorldShape& s, const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    // Overlap is symmetric, so the roles are swapped: the query box becomes the shape and the
    // sphere becomes the query, which avoids GJK.
    if (s.kind == ShapeKind::Sphere) {
        WorldShape box;
        box.kind = ShapeKind::Box;
        box.center = center;
        box.rotation = rotation;
        box.halfExtents = halfExtents;
        return overlapsSphere(box, s.center, s.radius);
    }
    const Aabb query = boxBounds(center, halfExtents, rotation);
    if (!aabbOverlap(query, bounds(s))) return false;
    btBoxShape queryShape(bt(halfExtents));
    // With a margin Bullet treats the box as a smaller core with a rounded skin; zero keeps its
    // corners sharp.
    queryShape.setMargin(0.0f);
    const btTransform queryPose = btPose(center, rotation);
    switch (s.kind) {
        case ShapeKind::Box: {
            btBoxShape other(bt(s.halfExtents));
            other.setMargin(0.0f);
            return convexOverlap(queryShape, queryPose, other, btPose(s.center, s.rotation));
        }
        case ShapeKind::Capsule: {
            // Bullet's capsule height is the distance between cap centres, not tip to tip, hence
            // twice halfSegment. Bullet has one class per axis, so all three are built on the
            // stack and one is picked by reference.
            btCapsuleShape y(s.radius, 2.0f * s.halfSegment);
            btCapsuleShapeX x(s.radius, 2.0f * s.halfSegment);
            btCapsuleShapeZ z(s.radius, 2.0f * s.halfSegment);
            const btConvexShape& other = s.axis == 0 ? static_cast<const btConvexShape&>(x)
                                         : s.axis == 2 ? static_cast<const btConvexShape&>(z)
                                                       : static_cast<const btConvexShape&>(y);
            return convexOverlap(queryShape, queryPose, other, btPose(s.center, s.rotation));
        }
        case ShapeKind::Mesh: {
            bool hit = false;
            btTransform identity;
            // The triangle corners are already in world space, so the triangle needs no pose of
            // its own.
            identity.setIdentity();
            forEachTriangle(s, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
                const Aabb tri{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
                if (!aabbOverlap(tri, query)) return true;
                btTriangleShape triangle(bt(a), bt(b), bt(c));
                // A margin would thicken the triangle and report hits short of its surface.
                triangle.setMargin(0.0f);
                hit = convexOverlap(queryShape, queryPose, triangle, identity);
                return !hit;
            });
            return hit;
        }
        case ShapeKind::Sphere: break;
    }
    return false;
}

}  // namespace engine::geometry
