// How hard a puzzle is to solve by search: one fixed exact-cover search (dancing links,
// the most constrained cell first, identical pieces never permuted) that counts
// solutions up to a cap. D = log2 of its nodes; it grows with the choices a player
// meets, not with the piece count alone.
#pragma once

#include <cstdint>
#include <vector>

#include "devtools/puzzlegen/Voxel.h"

struct PuzzleMeasure {
    std::uint64_t nodes = 0;      // search nodes, the root and every solution included
    std::uint64_t solutions = 0;  // up to the cap; pieces of one form count once
    bool complete = false;        // false: the node budget ended the search, so D is a lower bound
    std::vector<int> placements;  // per piece: the ways it fits the empty target

    // log2 of the nodes; 0 for a puzzle that is not measured.
    double difficulty() const;
};

class DifficultyMeasure {
public:
    static constexpr std::uint64_t kSolutionCap = 10'000;

    static PuzzleMeasure measure(const VoxelList& target, const std::vector<VoxelList>& pieces,
                                 std::uint64_t nodeBudget = 1ull << 20);
};
