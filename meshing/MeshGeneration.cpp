/*
 * Builds a piece one cube at a time in three passes that must keep their order. The first writes
 * the inner square of each open face, the second joins or extends those squares across the cube's
 * edges, and the third closes the corners. Later passes find earlier vertices by direction through
 * the index tables in CubeBuild, where -1 means nothing was built. A full array only sets a flag,
 * which CreateShape tests after each pass before it stops with an error.
 */
#include "meshing/MeshGeneration.h"

#include <array>

#include "meshing/MeshGeometry.h"

using engine::Vector3;
using engine::Vector3Int;
using namespace MeshGeometry;

namespace {

constexpr Vector3Int kD{0, -1, 0}, kU{0, 1, 0}, kF{0, 0, 1}, kB{0, 0, -1}, kL{-1, 0, 0}, kR{1, 0, 0};

// Faces in the order they are built.
constexpr std::array<Vector3Int, 6> kFaceOrder{kD, kB, kU, kF, kL, kR};

struct EdgeDef {
    Vector3Int a, b;
    bool minusFirst;  // the new vertices are stored -e first
};
// An entry's position is also its slot in CubeBuild::ext, so each of the twelve edges may appear
// just once.
constexpr std::array<EdgeDef, 12> kEdges{{
    {kD, kB, false}, {kB, kU, false}, {kU, kF, true},  {kD, kF, true},  {kD, kL, false}, {kL, kU, false},
    {kR, kU, false}, {kD, kR, false}, {kL, kB, false}, {kR, kB, false}, {kF, kL, false}, {kF, kR, false},
}};

// One cube corner. The roles are fixed, v on the y axis, depth on z and side on x, because the
// corner patches choose their winding by comparing each role with up, back and left.
struct CornerDef {
    Vector3Int v, depth, side;
};
constexpr std::array<CornerDef, 8> kCorners{{
    {kU, kB, kL}, {kU, kB, kR}, {kD, kB, kL}, {kD, kB, kR},
    {kU, kF, kL}, {kU, kF, kR}, {kD, kF, kL}, {kD, kF, kR},
}};

// Slots follow Faces, not kFaceOrder: kB is built second but has slot 3. A direction that is no
// unit axis falls through to slot 0.
int faceSlot(Vector3Int dir) {
    for (int i = 0; i < 6; ++i)
        if (Faces[static_cast<std::size_t>(i)].w == dir) return i;
    return 0;
}

bool onSide(Vector3 offset, Vector3Int side) { return offset.x * side.x + offset.y * side.y + offset.z * side.z > 0; }

// One cube's build: the vertices it has written so far, by role.
struct CubeBuild {
    FixedMeshArrays& a;
    const Neighbors<Tessorin::Segment>& n;
    Vector3 centre;
    std::array<std::array<int, 4>, 6> inner{};  // per face slot: its inner-square vertices, -1 when closed
    std::array<std::array<int, 2>, 12> ext{};   // per edge: new vertices at +e and at -e, -1 when none

    bool has(Vector3Int t) const { return n.Has(t.x, t.y, t.z); }
    bool open(Vector3Int f) const { return !has(f); }
    // A failed index (-1) reads vertex 0 instead of outside the array; FixedMeshArrays::index then
    // drops the -1 and sets the overflow flag.
    Vector3 pos(int i) const { return a.verts[static_cast<std::size_t>(i < 0 ? 0 : i)]; }

    // Face f's inner vertex on the side of both t1 and t2.
    int innerAt(Vector3Int f, Vector3Int t1, Vector3Int t2) const {
        // With t1 and t2 on the face's two in-plane axes, one of the four vertices matches. On kU
        // with kB and kL, the offset (-rb, r, -rb) gives rb in both tests.
        for (int i : inner[static_cast<std::size_t>(faceSlot(f))]) {
            if (i < 0) return -1;
            const Vector3 o = pos(i) - centre;
            if (onSide(o, t1) && onSide(o, t2)) return i;
        }
        return -1;
    }
    int edgeIndex(Vector3Int x, Vector3Int y) const {
        for (int i = 0; i < 12; ++i) {
            const EdgeDef& e = kEdges[static_cast<std::size_t>(i)];
            if ((e.a == x && e.b == y) || (e.a == y && e.b == x)) return i;
        }
        return 0;
    }
    // The new vertex of edge x-y on the side of `toward` along the edge.
    int extAt(Vector3Int x, Vector3Int y, Vector3Int toward) const {
        // The pair is stored by the sign of e, so toward must point along the edge. At right
        // angles to it the product is 0 and the -e vertex comes back.
        const Vector3Int e = axisOf(x, y);
        const bool plus = (toward.x * e.x + toward.y * e.y + toward.z * e.z) > 0;
        return ext[static_cast<std::size_t>(edgeIndex(x, y))][plus ? 0 : 1];
    }
    static Vector3Int axisOf(Vector3Int x, Vector3Int y) {
        // The axis that neither direction uses, in its positive sense: kD and kB give m = (0, 1,
        // 1) and so (1, 0, 0).
        const Vector3Int m = glm::abs(x) + glm::abs(y);
        return Vector3Int(1) - m;
    }

    void tri(int i0, int i1, int i2, Vector3 outward) {
        const Vector3 p0 = pos(i0);
        // Turns the triangle round when its cross product points away from outward; the normals
        // computed later depend on this winding.
        if (glm::dot(glm::cross(pos(i1) - p0, pos(i2) - p0), outward) < 0) std::swap(i1, i2);
        a.triangle(i0, i1, i2);
    }
    // The corners must run round the outline, since the cut goes from i0 to i2.
    void quad(int i0, int i1, int i2, int i3, Vector3 outward) {
        tri(i0, i1, i2, outward);
        tri(i0, i2, i3, outward);
    }
};

}  // namespace

bool MeshGeneration::CreateShape(const Tessorin::Piece& piece) {
    arrays.rewind();
    const float rb = r - bevel, rphb = r + bevel * 0.5f, rmhb = r - bevel * 0.5f;
    auto failed = [&] { return arrays.fail("MeshGeneration", piece.segments.Count()); };

    for (const auto& segment : piece.segments) {
        CubeBuild c{arrays, segment->n, Vector3(segment->coordinates) * d};
        // Zero is a valid vertex index, so both tables need -1 before the first lookup.
        for (auto& face : c.inner) face.fill(-1);
        for (auto& e : c.ext) e.fill(-1);

        for (Vector3Int f : kFaceOrder) {
            if (!c.open(f)) continue;
            const FaceFrame& face = Faces[static_cast<std::size_t>(faceSlot(f))];
            auto& inner = c.inner[static_cast<std::size_t>(faceSlot(f))];
            for (int i = 0; i < 4; ++i) inner[static_cast<std::size_t>(i)] = arrays.vertex(FaceVertex(face, c.centre, i, rb, {r, r, r, r}, r));
            arrays.triangle(inner[0], inner[1], inner[3]);
            arrays.triangle(inner[1], inner[2], inner[3]);
        }
        if (arrays.overflowed()) return failed();

        for (int ei = 0; ei < 12; ++ei) {
            const EdgeDef& edge = kEdges[static_cast<std::size_t>(ei)];
            const bool openA = c.open(edge.a), openB = c.open(edge.b);
            const Vector3Int e = CubeBuild::axisOf(edge.a, edge.b);
            if (openA && openB) {  // chamfer strip
                c.quad(c.innerAt(edge.a, edge.b, e), c.innerAt(edge.a, edge.b, -e), c.innerAt(edge.b, edge.a, -e),
                       c.innerAt(edge.b, edge.a, e), Vector3(edge.a + edge.b));
                continue;
            }
            if (!openA && !openB) continue;
            const Vector3Int A = openA ? edge.a : edge.b, B = openA ? edge.b : edge.a;
            const bool fillet = c.has(A + B);
            // A flush rim lies at r along both A and B. With bevel 0.003, a fillet rim lies at r +
            // 0.0015 along A and r - 0.0015 along B, halfway across the hollow. With d = 2r the
            // diagonal cube reaches the same line from its side, so the two halves meet.
            const Vector3 base = fillet ? Vector3(A) * rphb + Vector3(B) * rmhb : Vector3(A) * r + Vector3(B) * r;
            auto& ext = c.ext[static_cast<std::size_t>(ei)];
            const Vector3 plus = c.centre + base + Vector3(e) * rb, minus = c.centre + base - Vector3(e) * rb;
            if (edge.minusFirst) {
                ext[1] = arrays.vertex(minus);
                ext[0] = arrays.vertex(plus);
            } else {
                ext[0] = arrays.vertex(plus);
                ext[1] = arrays.vertex(minus);
            }
            c.quad(c.innerAt(A, B, e), c.innerAt(A, B, -e), ext[1], ext[0], fillet ? Vector3(A - B) : Vector3(A));
        }
        if (arrays.overflowed()) return failed();

        for (const CornerDef& k : kCorners) {
            const Vector3Int V = k.v, P = k.depth, S = k.side;
            const bool oV = c.open(V), oP = c.open(P), oS = c.open(S);
            const int closed = !oV + !oP + !oS;
            if (closed == 0) {
                c.tri(c.innerAt(V, P, S), c.innerAt(P, V, S), c.innerAt(S, V, P), Vector3(V + P + S));
                continue;
            }
            if (closed == 3) continue;
            if (closed == 1) {
                const Vector3Int X = !oV ? V : !oP ? P : S;
                const Vector3Int Y = !oV ? P : V, Z = !oS ? P : S;
                if (!c.has(X + Y) && !c.has(X + Z)) {  // the strip of Y and Z runs on to the cube's edge
                    c.quad(c.innerAt(Y, Z, X), c.innerAt(Z, Y, X), c.extAt(X, Z, Y), c.extAt(X, Y, Z), Vector3(Y + Z));
                    continue;
                }
            }
            // The remaining patches meet at the cube's corner point. They are written for
            // the up-back-left corner; a mirror through an odd number of axes turns them round.
            const int C = arrays.vertex(c.centre + Vector3(V + P + S) * r);
            // Each axis that differs from up-back-left reverses the winding once: up-back-right
            // differs in one and is flipped, down-front-left differs in two and is not.
            const bool mirrored = ((V != kU) + (P != kB) + (S != kL)) % 2 == 1;
            auto patch = [&](int i0, int i1, int i2) {
                if (mirrored) std::swap(i1, i2);
                arrays.triangle(i0, i1, i2);
            };
            // Lookups on a covered face give -1; each branch below uses only entries that belong
            // to open faces.
            const int v0 = c.innerAt(V, P, S), p1 = c.innerAt(P, V, S), s2 = c.innerAt(S, V, P);
            if (closed == 1 && !oP) {
                patch(v0, C, s2), patch(c.extAt(S, P, V), s2, C), patch(v0, c.extAt(P, V, S), C);
            } else if (closed == 1 && !oV) {
                patch(C, p1, s2), patch(s2, c.extAt(S, V, P), C), patch(c.extAt(P, V, S), p1, C);
            } else if (closed == 1) {
                patch(p1, C, v0), patch(c.extAt(S, V, P), v0, C), patch(p1, c.extAt(S, P, V), C);
            } else if (oS) {  // depth and vertical closed: the corner square of the side face
                patch(c.extAt(S, V, P), C, s2), patch(c.extAt(S, P, V), s2, C);
            } else if (oP) {  // vertical and side closed: the corner square of the depth face
                patch(C, c.extAt(P, V, S), p1), patch(p1, c.extAt(S, P, V), C);
            } else {  // side and depth closed: the corner square of the vertical face
                patch(c.extAt(P, V, S), C, v0), patch(c.extAt(S, V, P), v0, C);
            }
        }
        if (arrays.overflowed()) return failed();
    }
    return true;
}
