// A yes/no neighbourhood of one grid place, built from a plain coordinate list instead of
// linked records. Slot [x + 1][y + 1][z + 1] says whether center + (x, y, z) is in the
// list; the centre slot is filled too. Each slot is a linear search of the list.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Types.h"

class CoordinateNeighbors {
public:
    using Slots = std::array<std::array<std::array<bool, 3>, 3>, 3>;

    // All 27 slots, the centre included.
    static void Parse(Slots& n, engine::Vector3Int center, const std::vector<engine::Vector3Int>& coordinates);
    // One slot; offsets in -1..1.
    static void PutNeighbor(Slots& n, engine::Vector3Int center, const std::vector<engine::Vector3Int>& coordinates,
                            int x, int y, int z);
    static bool HasNeighbor(const Slots& n, int x, int y, int z);
};
