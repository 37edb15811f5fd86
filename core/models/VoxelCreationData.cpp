/*
 * Turns the integer cell into a position, first in the grid's own space, then through the parent's
 * transform into world space.
 */
#include "core/models/VoxelCreationData.h"

#include "core/base/Globals.h"
#include "engine/core/Transform.h"

engine::Vector3 VoxelCreationData::localSpawnPos() const {
    return engine::Vector3(coords) * Globals::GridSize - offset;
}

engine::Vector3 VoxelCreationData::worldSpawnPos() const {
    engine::Transform* grid = parent.get();
    if (!grid) return engine::Vector3(0.0f);
    return grid->transformPoint(localSpawnPos());
}
