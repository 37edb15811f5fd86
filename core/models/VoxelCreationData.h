// The grid the editor's tool cursor snaps to: the cell under the cursor, the grid's
// transform and the offset of its cell lattice. Replaced as a whole when the grid moves.
#pragma once

#include "engine/math/Types.h"

struct VoxelCreationData {
    engine::Vector3Int coords{0};
    // parent: the grid's transform, added with the engine's handles
    engine::Vector3 offset{0.0f};
};
