#include "meshing/PieceMeshGen.h"

#include "meshing/CloseUpMeshBuilder.h"

bool PieceMeshGen::PopulateMeshInfo(Tessorin::Piece& piece, bool useCoordinates, engine::Vector3 pieceOrigin,
                                    engine::Vector3 extents) {
    return CloseUpMeshBuilder::Build(piece, useCoordinates, pieceOrigin, extents, "PieceMeshGen");
}
