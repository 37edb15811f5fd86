/*
 * Builds both detail levels of a piece's mesh by walking its segments and emitting one face for
 * each side that has no neighbour in the piece. lod0 gets the full face with its rim, lod1 a flat
 * quad made from the four rim corners. Running indices fill arrays of fixed size. Afterwards
 * positions are shifted if needed, rim normals are smoothed, and outer rim vertices are drawn in
 * along those normals, in that order.
 */
#include "meshing/CloseUpMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "meshing/MeshGeometry.h"

using engine::Vector3;
using engine::Vector3Int;
using namespace MeshGeometry;

namespace {

// Opposite face directions can cancel to almost nothing; returning zero then avoids dividing by a
// tiny length.
Vector3 normalizedOrZero(Vector3 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len > 0.00001f ? v / len : Vector3(0);
}

// Exact comparison works because face directions are whole numbers: opposite ones sum to exactly
// 0, and scaling keeps that 0.
int nonZeroComponents(Vector3 v) { return (v.x != 0) + (v.y != 0) + (v.z != 0); }

// Arrays always have their full size. The unused tail of tris stays 0, which gives triangles
// without area that draw nothing.
void freshArrays(MeshLOD& lod) {
    lod.verts.assign(VertLimit, Vector3(0));
    lod.norms.assign(VertLimit, Vector3(0));
    lod.tris.assign(TriLimit, 0);
}

// Gives every rim vertex the normalised mean of the face directions of all used vertices
// that lie within 1e-5 of it (squared distance below 9.9999994e-11).
void smoothRimNormals(MeshLOD& lod0, int used, const std::vector<int>& edgeVertices) {
    constexpr float closeSq = 9.9999994e-11f;
    constexpr float close = 0.00001f;
    std::vector<int> byX(static_cast<std::size_t>(used));
    std::iota(byX.begin(), byX.end(), 0);
    // Sorting indices by x lets each rim vertex examine just the narrow band of x around it
    // instead of all used vertices.
    std::sort(byX.begin(), byX.end(), [&](int a, int b) { return lod0.verts[a].x < lod0.verts[b].x; });
    // Results go to a copy so that later means still read the plain face directions, not normals
    // already smoothed.
    std::vector<Vector3> smoothed(lod0.norms.begin(), lod0.norms.begin() + used);
    for (int e : edgeVertices) {
        const Vector3 p = lod0.verts[e];
        auto first = std::lower_bound(byX.begin(), byX.end(), p.x - close,
                                      [&](int i, float x) { return lod0.verts[i].x < x; });
        Vector3 sum(0);
        int count = 0;
        for (auto it = first; it != byX.end() && lod0.verts[*it].x <= p.x + close; ++it) {
            Vector3 diff = lod0.verts[*it] - p;
            if (diff.x * diff.x + diff.y * diff.y + diff.z * diff.z < closeSq) {
                sum += lod0.norms[*it];
                ++count;
            }
        }
        // The count is at least 1, since the vertex always finds itself. Directions (1,0,0) and
        // (0,1,0) average to (0.5,0.5,0), normalised to about (0.71,0.71,0).
        smoothed[e] = normalizedOrZero(sum / static_cast<float>(count));
    }
    std::copy(smoothed.begin(), smoothed.end(), lod0.norms.begin());
}

}  // namespace

bool CloseUpMeshBuilder::Build(Tessorin::Piece& piece, bool useCoordinates, Vector3 pieceOrigin, Vector3 extents,
                               std::string_view owner) {
    const float bevel = bevelLod0;
    const float rb = r - bevel;
    MeshLOD& lod0 = piece.lod0;
    MeshLOD& lod1 = piece.lod1;
    freshArrays(lod0);
    freshArrays(lod1);
    int vIndex = 0, tIndex = 0, vIndexLod1 = 0, tIndexLod1 = 0;
    std::vector<int> edgeVertices, concaveEdgeVertices;
    // Six faces with twelve rim vertices each is the upper limit, 72 for one segment, so neither
    // list has to grow.
    edgeVertices.reserve(static_cast<std::size_t>(piece.segments.Count()) * 6 * 12);
    concaveEdgeVertices.reserve(static_cast<std::size_t>(piece.segments.Count()) * 6 * 12);

    for (const auto& segment : piece.segments) {
        const Neighbors<Tessorin::Segment>& n = segment->n;
        const Vector3 c = useCoordinates ? Vector3(segment->coordinates) * d : segment->localPos;
        for (const FaceFrame& face : Faces) {
            if (n.Has(face.w.x, face.w.y, face.w.z)) continue;  // a cube of the piece closes this face
            // Tested before anything of the face is written, so no index passes the end. lod1
            // takes only 4 vertices and 6 indices per face, so this covers it too.
            if (vIndex + VertsPerFace > VertLimit || tIndex + IndicesPerFace > TriLimit) {
                engine::log::error("[" + std::string(owner) + "] Piece mesh does not fit: more than " +
                                   std::to_string(TriLimit / IndicesPerFace) + " open faces (" +
                                   std::to_string(piece.segments.Count()) + " segments)");
                // The arrays keep the faces written so far, neither shifted nor smoothed, so a
                // caller must check the result.
                return false;
            }
            for (int i = 0; i < VertsPerFace; ++i)
                lod0.verts[vIndex + i] = FaceVertex(face, c, i, rb, {r, r, r, r}, r);
            for (int i = 4; i < VertsPerFace; ++i) edgeVertices.push_back(vIndex + i);
            // An edge whose neighbouring side is open is an outer edge: its rim pair is drawn in.
            const Vector3Int sides[4] = {-face.u, face.v, face.u, -face.v};  // L, F, R, B
            const int pairs[4][2] = {{5, 6}, {8, 9}, {11, 12}, {14, 15}};
            for (int k = 0; k < 4; ++k)
                if (!n.Has(sides[k].x, sides[k].y, sides[k].z)) {
                    concaveEdgeVertices.push_back(vIndex + pairs[k][0]);
                    concaveEdgeVertices.push_back(vIndex + pairs[k][1]);
                }
            // Corners are listed whatever the neighbours are; the smoothed normal decides later
            // whether they move.
            for (int corner : {4, 7, 10, 13}) concaveEdgeVertices.push_back(vIndex + corner);

            const Vector3 normal(face.w);
            for (int i = 0; i < VertsPerFace; ++i) lod0.norms[vIndex + i] = normal;
            for (int t : FaceTriangles) lod0.tris[tIndex++] = vIndex + t;

            const int corners[4] = {4, 7, 10, 13};
            for (int k = 0; k < 4; ++k) {
                // Copied before smoothing and drawing in, so lod1 keeps flat normals and the
                // corners' undisplaced positions.
                lod1.verts[vIndexLod1 + k] = lod0.verts[vIndex + corners[k]];
                lod1.norms[vIndexLod1 + k] = normal;
            }
            for (int t : {0, 1, 3, 1, 2, 3}) lod1.tris[tIndexLod1++] = vIndexLod1 + t;
            vIndexLod1 += 4;
            vIndex += VertsPerFace;
        }
    }

    if (useCoordinates) {
        const Vector3 shift = extents * d;
        // Unused entries shift too, so the tail no longer holds zeros after this.
        for (Vector3& v : lod0.verts) v = (v - pieceOrigin) - shift;
        for (Vector3& v : lod1.verts) v = (v - pieceOrigin) - shift;
    }

    // Must run before vertices are drawn in: it matches them by position and supplies the
    // directions they move along.
    smoothRimNormals(lod0, vIndex, edgeVertices);

    // Outer edges move in by a quarter, outer corners by half of the bevel's diagonal.
    const float s = std::sqrt(bevel * (bevel + bevel));
    for (int c : concaveEdgeVertices) {
        Vector3 nrm = normalizedOrZero(lod0.norms[c]);
        int kind = nonZeroComponents(nrm);
        // Two non-zero components mean an edge, three a corner, one a flat spot that stays put.
        // With a bevel of 0.1, s is about 0.141, so an edge moves 0.035 and a corner 0.071.
        float amount = kind == 2 ? 0.25f * s : kind == 3 ? 0.5f * s : 0.0f;
        lod0.verts[c] -= nrm * amount;
    }
    return true;
}
