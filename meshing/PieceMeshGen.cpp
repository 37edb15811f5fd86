/*
 * Hands the close-up build to CloseUpMeshBuilder and makes the lod2 quads itself. For each
 * uncovered cube face it derives four corners from the neighbours of the segment and of the level
 * cell at the same coordinate. The move into the piece's frame comes last, in one pass over the
 * whole vertex array.
 */
#include "meshing/PieceMeshGen.h"

#include <string>

#include "core/puzzle/Level.h"
#include "engine/core/Log.h"
#include "meshing/CloseUpMeshBuilder.h"
#include "meshing/MeshGeometry.h"

using engine::Vector3;
using engine::Vector3Int;
using namespace MeshGeometry;

bool PieceMeshGen::PopulateMeshInfo(Tessorin::Piece& piece, bool useCoordinates, Vector3 pieceOrigin, Vector3 extents) {
    return CloseUpMeshBuilder::Build(piece, useCoordinates, pieceOrigin, extents, "PieceMeshGen");
}

bool PieceMeshGen::PopulateLod2Info(Tessorin::Piece& piece, Vector3 pieceOrigin, Vector3 extents) {
    const float rb = r - bevelLod2, rpb = r + bevelLod2;
    MeshLOD& lod = piece.lod2;
    lod.verts.assign(VertLimit, Vector3(0));
    lod.norms.assign(VertLimit, Vector3(0));
    lod.tris.assign(TriLimit, 0);
    int vIndex = 0, tIndex = 0;
    const Neighbors<Tessorin::Cell> noCells;

    for (const auto& segment : piece.segments) {
        const Neighbors<Tessorin::Segment>& sn = segment->n;
        Tessorin::Cell* cell = nullptr;
        if (piece.level) piece.level->TryGetCellAtCoord(segment->coordinates, cell);
        const Neighbors<Tessorin::Cell>& cn = cell ? cell->n : noCells;
        auto s = [&](Vector3Int t) { return sn.Has(t.x, t.y, t.z); };
        auto c = [&](Vector3Int t) { return cn.Has(t.x, t.y, t.z); };
        const Vector3 p = Vector3(segment->coordinates) * d;

        for (const FaceFrame& face : Faces) {
            const Vector3Int U = face.w;
            if (s(U) || c(U)) continue;
            // Testing the vertices is enough: 375 faces use all 1500 vertices but only 2250 of the
            // 4500 indices.
            if (vIndex + 4 > VertLimit) {
                engine::log::error("[PieceMeshGen] Miniature mesh does not fit: more than " +
                                   std::to_string(VertLimit / 4) + " faces (" +
                                   std::to_string(piece.segments.Count()) + " segments)");
                return false;
            }
            // How far the corner between sides P and Q reaches toward P.
            auto reach = [&](Vector3Int P, Vector3Int Q) {
                // The order of these tests matters: a cube of the piece above the edge wins over a
                // level cell there. Its set-back face lies at r + 0.003, and the quad runs on to
                // meet it.
                if (s(P + U)) return rpb;  // the piece folds in over that edge
                if (c(P + U)) return r;    // another piece fills that place
                // Without Q, the cube at P + Q shows a set-back face at rpb, where this corner
                // must end. With Q present the four cubes form a solid patch and meet at the cell
                // boundary.
                if (s(P) && s(P + Q)) return s(Q) ? r : rpb;
                if (s(P) && !s(Q)) return r;
                // Also reached when P and Q are present but P + Q is not: both reaches are then
                // rb, which sets the notch back by the bevel.
                return rb;
            };
            const Vector3Int L = -face.u, F = face.v, R = face.u, B = -face.v;
            const Vector3Int sides[4][2] = {{L, B}, {L, F}, {R, F}, {R, B}};  // vertices 0 to 3
            for (int k = 0; k < 4; ++k) {
                const Vector3Int P = sides[k][0], Q = sides[k][1];
                lod.verts[static_cast<std::size_t>(vIndex + k)] =
                    p + Vector3(U) * rb + Vector3(P) * reach(P, Q) + Vector3(Q) * reach(Q, P);
                lod.norms[static_cast<std::size_t>(vIndex + k)] = Vector3(U);
            }
            for (int t : {0, 1, 3, 1, 2, 3}) lod.tris[static_cast<std::size_t>(tIndex++)] = vIndex + t;
            vIndex += 4;
        }
    }

    const Vector3 shift = extents * d;
    for (Vector3& v : lod.verts) v = (v - pieceOrigin) - shift;
    return true;
}
