// The close-up (lod0) and flat (lod1) mesh build itself, shared by the builder classes
// that offer it (PieceMeshGen, PieceMeshGen2) so they cannot drift apart. Keeps no state
// between calls; each call allocates the six mesh arrays and sorts the used vertices once
// for the rim smoothing.
#pragma once

#include <string_view>

#include "engine/math/Types.h"
#include "core/puzzle/Piece.h"

class CloseUpMeshBuilder {
public:
    // See PieceMeshGen::PopulateMeshInfo. `owner` names the calling class in the error line.
    static bool Build(Tessorin::Piece& piece, bool useCoordinates, engine::Vector3 pieceOrigin, engine::Vector3 extents,
                      std::string_view owner);
};
