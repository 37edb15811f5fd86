/*
 * Fills a 3 by 3 by 3 table of flags around a centre from a coordinate list, and reads single
 * flags back.
 */
#include "core/puzzle/CoordinateNeighbors.h"

#include <algorithm>
#include <cassert>

namespace {
std::size_t slot(int offset) {
    // The assert is gone when NDEBUG is defined, so callers must keep the range themselves; 2
    // would index past the array.
    assert(offset >= -1 && offset <= 1);
    return static_cast<std::size_t>(offset + 1);
}
}  // namespace

void CoordinateNeighbors::Parse(Slots& n, engine::Vector3Int center, const std::vector<engine::Vector3Int>& coordinates) {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) PutNeighbor(n, center, coordinates, x, y, z);
}

void CoordinateNeighbors::PutNeighbor(Slots& n, engine::Vector3Int center,
                                      const std::vector<engine::Vector3Int>& coordinates, int x, int y, int z) {
    const engine::Vector3Int place = center + engine::Vector3Int(x, y, z);
    // Writes false as well as true, so a reused table keeps no old flags.
    n[slot(x)][slot(y)][slot(z)] = std::find(coordinates.begin(), coordinates.end(), place) != coordinates.end();
}

bool CoordinateNeighbors::HasNeighbor(const Slots& n, int x, int y, int z) { return n[slot(x)][slot(y)][slot(z)]; }
