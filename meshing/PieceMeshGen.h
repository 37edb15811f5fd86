// Builds a piece's close-up mesh (lod0: 16 vertices and 18 triangles per open face, rim
// normals smoothed over the faces that meet, outer edges and corners drawn in, so the
// piece reads as one softly bevelled body) and its flat mesh (lod1: one quad per open
// face). Arrays have the fixed lengths of MeshGeometry; a piece whose mesh does not fit
// (more than 83 open faces) is refused before any write past an array end.
// Cost: seven arrays per call and a sort of the used vertices for the smoothing.
// Its second entry, PopulateLod2Info, is the first miniature builder, kept for the mesh
// development view: one flat quad per face of the piece's share of the solved skin.
#pragma once

#include "engine/math/Types.h"
#include "core/puzzle/Piece.h"

class PieceMeshGen {
public:
    // useCoordinates: cube centres from the segments' coordinates, then every vertex moved
    // by -(pieceOrigin + extents * cell edge), so the meshes come out in the piece's frame;
    // otherwise centres from the segments' localPos and nothing is moved.
    // False (with an error line) when the piece has too many open faces; lod0 and lod1
    // then hold partly filled arrays.
    static bool PopulateMeshInfo(Tessorin::Piece& piece, bool useCoordinates, engine::Vector3 pieceOrigin,
                                 engine::Vector3 extents);

    // Fills lod2 with one quad per cube face that neither a cube of the piece nor a cell
    // of piece.level covers, set back by the miniature bevel (0.003); each quad corner
    // reaches the inset plane, the cell boundary or the plane of a folded-in cube of the
    // piece. Every vertex, tail included, is moved by -(pieceOrigin + extents * cell
    // edge). False (with an error line) past 375 faces; lod2 is then partly filled.
    static bool PopulateLod2Info(Tessorin::Piece& piece, engine::Vector3 pieceOrigin, engine::Vector3 extents);
};
