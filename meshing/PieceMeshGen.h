// Builds a piece's close-up mesh (lod0: 16 vertices and 18 triangles per open face, rim
// normals smoothed over the faces that meet, outer edges and corners drawn in, so the
// piece reads as one softly bevelled body) and its flat mesh (lod1: one quad per open
// face). Arrays have the fixed lengths of MeshGeometry; a piece whose mesh does not fit
// (more than 83 open faces) is refused before any write past an array end.
// Cost: seven arrays per call and a sort of the used vertices for the smoothing.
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
};
