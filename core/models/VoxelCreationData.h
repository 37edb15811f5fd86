// The grid the editor's tool cursor snaps to: the cell under the cursor, the grid's
// transform and the offset of its cell lattice. Replaced as a whole when the grid moves.
#pragma once

#include "core/types/TransformRef.h"
#include "engine/math/Types.h"

struct VoxelCreationData {
    engine::Vector3Int coords{0};
    TransformRef parent;
    engine::Vector3 offset{0.0f};

    // The cell's centre in the grid's own space: coords times the cell edge, less offset.
    engine::Vector3 localSpawnPos() const;
    // localSpawnPos in world space; the origin without a parent.
    engine::Vector3 worldSpawnPos() const;
};
