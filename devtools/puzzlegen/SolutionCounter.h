// Counts the ways the pieces fill the target (every rotation and position), up to a cap
// and within a budget of search steps: a rough but honest measure of how forgiving a
// puzzle is. One solution is the cut itself; many mean many ways to succeed. Exact
// cover by first empty cell; memory is one bit set per possible placement.
#pragma once

#include <cstdint>
#include <vector>

#include "devtools/puzzlegen/Voxel.h"

struct SolutionCount {
    std::uint64_t solutions = 0;
    std::uint64_t steps = 0;
    bool complete = false;  // false: the cap or the step budget ended the search
};

class SolutionCounter {
public:
    static SolutionCount count(const VoxelList& target, const std::vector<VoxelList>& pieces,
                               std::uint64_t cap = 1000, std::uint64_t stepBudget = 20'000'000);
};
