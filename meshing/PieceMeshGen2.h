// Builds a piece's share of the solved puzzle's miniature (lod2): every cube face that
// touches neither another cube of the piece nor another cell of the target shape, set
// back by the bevel. tris holds the piece's own surface; edgeTris the seams where the
// skin passes to another piece, drawn in the level's edge colour. Arrays have the fixed
// lengths of MeshGeometry; a piece that does not fit (more than 93 faces, or a triangle
// list past its end) is refused before any write past an array end.
// Cost: four arrays per call; one linear cell search of the level per segment.
// The class also carries the close-up and flat build, the same as PieceMeshGen's.
#pragma once

#include "engine/math/Types.h"
#include "core/puzzle/Piece.h"

class PieceMeshGen2 {
public:
    // Needs piece.level with its cells, and the piece's segments, linked to their
    // neighbours. Vertices are moved by -(pieceOrigin + extents * cell edge). The bevel
    // argument is not read: the miniature always uses the close-up bevel.
    // False (with an error line) when the mesh does not fit.
    static bool PopulateLod2Info(Tessorin::Piece& piece, engine::Vector3 pieceOrigin, engine::Vector3 extents,
                                 float bevel);

    // Builds lod0 and lod1 exactly as PieceMeshGen::PopulateMeshInfo does; the error line
    // names this class.
    static bool PopulateMeshInfo(Tessorin::Piece& piece, bool useCoordinates, engine::Vector3 pieceOrigin,
                                 engine::Vector3 extents);
};
