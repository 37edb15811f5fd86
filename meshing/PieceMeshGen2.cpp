/*
 * Builds lod2 from 16-vertex faces whose triangles are sorted into two lists: tris where the
 * piece's own surface runs on, edgeTris for rims that border other cells of the level. The face
 * loop places the vertices, then sends the centre square, strips and corners through Lod2Build,
 * choosing a list, or none, from neighbour flags. The close-up build is passed on to
 * CloseUpMeshBuilder.
 */
#include "meshing/PieceMeshGen2.h"

#include <string>

#include "engine/core/Log.h"
#include "meshing/CloseUpMeshBuilder.h"
#include "meshing/MeshGeometry.h"
#include "core/puzzle/Level.h"

using engine::Vector3;
using engine::Vector3Int;
using namespace MeshGeometry;

namespace {

struct Lod2Build {
    MeshLOD& lod;
    int vIndex = 0, tIndex = 0, tEdgeIndex = 0;
    bool overflow = false;

    // Sends one group of two triangles (six offsets from the face's first vertex) to a list.
    void group(std::vector<int>& list, int& index, std::initializer_list<int> offsets) {
        // Tests the whole group before writing, so a full list never ends in half a strip.
        if (index + static_cast<int>(offsets.size()) > TriLimit) {
            overflow = true;
            return;
        }
        for (int o : offsets) list[static_cast<std::size_t>(index++)] = vIndex + o;
    }
    void toTris(std::initializer_list<int> o) { group(lod.tris, tIndex, o); }
    void toEdges(std::initializer_list<int> o) { group(lod.edgeTris, tEdgeIndex, o); }
};

}  // namespace

bool PieceMeshGen2::PopulateLod2Info(Tessorin::Piece& piece, Vector3 pieceOrigin, Vector3 extents, float) {
    const float bevel = bevelLod0;
    const float rb = r - bevel, rpb = r + bevel;
    MeshLOD& lod = piece.lod2;
    lod.verts.assign(VertLimit, Vector3(0));
    lod.norms.assign(VertLimit, Vector3(0));
    lod.tris.assign(TriLimit, 0);
    lod.edgeTris.assign(TriLimit, 0);
    Lod2Build b{lod};
    const Neighbors<Tessorin::Cell> noCells;

    auto refuse = [&](const char* what) {
        engine::log::error(std::string("[PieceMeshGen2] Miniature mesh does not fit: ") + what + " (" +
                           std::to_string(piece.segments.Count()) + " segments)");
        return false;
    };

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
            if (s(U) || c(U)) continue;  // covered by this piece or by the shape
            // 93 faces use 1488 vertices, and a 94th would need 1504. A triangle list can fill
            // sooner: at 54 indices a face, 84 complete faces need 4536 of the 4500.
            if (b.vIndex + VertsPerFace > VertLimit) return refuse("more than 93 faces");

            const Vector3Int L = -face.u, F = face.v, R = face.u, B = -face.v;
            // The s flags ask for the piece's own cubes, the c flags for level cells. One letter
            // is the place beside the face, two side letters the diagonal in its plane, and a
            // trailing U the place above that side.
            const bool sL = s(L), cL = c(L), sF = s(F), cF = c(F), sR = s(R), cR = c(R), sB = s(B), cB = c(B);
            const bool sLB = s(L + B), cLB = c(L + B), sLF = s(L + F), cLF = c(L + F);
            const bool sRF = s(R + F), cRF = c(R + F), sRB = s(R + B), cRB = c(R + B);
            const bool sLU = s(L + U), sFU = s(F + U), sRU = s(R + U), sBU = s(B + U);
            const bool cLU = c(L + U), cFU = c(F + U), cRU = c(R + U), cBU = c(B + U);

            // A rim reaches the plane of a folded-in face, else the cell boundary.
            const Reaches reach{sLU || cLU ? rpb : r, sFU || cFU ? rpb : r, sRU || cRU ? rpb : r,
                                sBU || cBU ? rpb : r};
            // All 16 vertices are written even where a strip or corner is left out, so the fixed
            // offsets below hold for every face.
            for (int i = 0; i < VertsPerFace; ++i) lod.verts[b.vIndex + i] = FaceVertex(face, p, i, rb, reach, rb);
            for (int i = 0; i < VertsPerFace; ++i) lod.norms[b.vIndex + i] = Vector3(face.w);

            b.toTris({0, 1, 3, 1, 2, 3});

            // Strips: the piece runs on (flat into its own cube, or folding onto its own
            // cube), a seam into another piece's cube, or a convex edge of the shape.
            auto strip = [&](bool sX, bool cX, bool sXU, bool cXU, std::initializer_list<int> tris) {
                // With an own cube beside the face but only a level cell above that cube (sX and
                // cXU, no sXU), the first test fails and the strip goes to edgeTris. With no
                // neighbour in either place it is left out.
                if ((sX && !cXU) || sXU)
                    b.toTris(tris);
                else if (cX || cXU)
                    b.toEdges(tris);
            };
            // The centre square, these strips and the corners below are together the 18 triangles
            // of FaceTriangles, split by region.
            strip(sL, cL, sLU, cLU, {5, 1, 0, 5, 6, 1});
            strip(sF, cF, sFU, cFU, {1, 8, 9, 1, 9, 2});
            strip(sR, cR, sRU, cRU, {2, 11, 3, 3, 11, 12});
            strip(sB, cB, sBU, cBU, {15, 0, 3, 3, 14, 15});

            auto corner = [&](bool sX, bool cX, bool sY, bool cY, bool sXY, bool cXY, bool sXU, bool sYU, bool cXU,
                              bool cYU, std::initializer_list<int> tris) {
                // Two own folds are enough whatever the diagonal holds; a flat corner needs all
                // three own cubes and no level cell above either side. If sX and sY hold but only
                // cXY fills the diagonal, the corner goes to edgeTris.
                if ((sXU && sYU) || (sX && sY && sXY && !cXU && !cYU))
                    b.toTris(tris);
                else if ((sX || cX) && (sY || cY) && (sXY || cXY))
                    b.toEdges(tris);
            };
            corner(sL, cL, sB, cB, sLB, cLB, sLU, sBU, cLU, cBU, {0, 15, 4, 4, 5, 0});
            corner(sL, cL, sF, cF, sLF, cLF, sLU, sFU, cLU, cFU, {6, 7, 1, 7, 8, 1});
            corner(sR, cR, sF, cF, sRF, cRF, sRU, sFU, cRU, cFU, {2, 9, 10, 2, 10, 11});
            corner(sR, cR, sB, cB, sRB, cRB, sRU, sBU, cRU, cBU, {3, 12, 13, 14, 3, 13});
            if (b.overflow) return refuse("a triangle list is full");

            // Moves on only after the last group, because group() adds its offsets to the face's
            // first vertex.
            b.vIndex += VertsPerFace;
        }
    }

    // extents counts cells: (1, 0, 0) moves the mesh back by d along x.
    const Vector3 shift = extents * d;
    for (Vector3& v : lod.verts) v = (v - pieceOrigin) - shift;
    return true;
}

bool PieceMeshGen2::PopulateMeshInfo(Tessorin::Piece& piece, bool useCoordinates, Vector3 pieceOrigin, Vector3 extents) {
    return CloseUpMeshBuilder::Build(piece, useCoordinates, pieceOrigin, extents, "PieceMeshGen2");
}
