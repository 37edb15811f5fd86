/*
 * Turns the tiling question into index lookups, then backtracks over them. The target's cells are
 * sorted and numbered, each distinct rotation of each piece is tried at each cell, and the
 * placements that stay inside the target are filed under their lowest cell number. The search then
 * fills the lowest empty cell with one unused piece after another, sharing its occupancy tables
 * across the recursion and undoing each step on the way back.
 */
#include "devtools/puzzlegen/SolutionCounter.h"

#include <algorithm>
#include <map>
#include <set>

namespace {


struct Search {
    int cellCount = 0;
    // placements[piece][first cell] = cell lists of placements whose smallest cell is that one
    std::vector<std::vector<std::vector<std::vector<int>>>> placements;
    std::vector<char> filled;
    std::vector<char> used;
    std::uint64_t cap = 0, budget = 0;
    SolutionCount result;

    void run(int from) {
        if (result.solutions >= cap || result.steps >= budget) return;
        ++result.steps;
        // Cells below `from` are already filled, so the scan need not restart at 0. A piece
        // covering the cell found cannot reach a lower one without overlapping, which is why its
        // list alone is enough.
        int cell = from;
        while (cell < cellCount && filled[cell]) ++cell;
        if (cell == cellCount) {
            ++result.solutions;
            return;
        }
        // Pieces are told apart by index, so swapping two equal ones counts again: two single
        // cubes in a two-cell target give 2 solutions in 5 steps.
        for (std::size_t p = 0; p < placements.size(); ++p) {
            if (used[p]) continue;
            for (const auto& cells : placements[p][cell]) {
                bool fits = true;
                for (int c : cells)
                    if (filled[c]) {
                        fits = false;
                        break;
                    }
                if (!fits) continue;
                for (int c : cells) filled[c] = 1;
                used[p] = 1;
                run(cell + 1);
                used[p] = 0;
                for (int c : cells) filled[c] = 0;
                if (result.solutions >= cap || result.steps >= budget) return;
            }
        }
    }
};

}  // namespace

SolutionCount SolutionCounter::count(const VoxelList& target, const std::vector<VoxelList>& pieces,
                                     std::uint64_t cap, std::uint64_t stepBudget) {
    Search s;
    VoxelList cells = target;
    normaliseOrder(cells);
    s.cellCount = static_cast<int>(cells.size());
    std::map<Voxel, int> index;
    for (int i = 0; i < s.cellCount; ++i) index[cells[i]] = i;
    s.placements.resize(pieces.size(), std::vector<std::vector<std::vector<int>>>(cells.size()));
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        // The set drops rotations that look the same, which would otherwise count one placement
        // repeatedly: a single cube keeps 1 of 24, a straight bar 3.
        std::set<VoxelList> orientations;
        for (const auto& m : cubeRotations()) {
            VoxelList r;
            for (const Voxel& v : pieces[p]) r.push_back(rotate(m, v));
            moveToOrigin(r);
            normaliseOrder(r);
            orientations.insert(r);
        }
        for (const VoxelList& o : orientations)
            for (const Voxel& anchor : cells) {
                // Put the orientation's smallest cube on the anchor cell.
                const Voxel shift = anchor - o.front();
                std::vector<int> placed;
                for (const Voxel& v : o) {
                    auto it = index.find(v + shift);
                    if (it == index.end()) break;
                    placed.push_back(it->second);
                }
                if (placed.size() != o.size()) continue;
                const int first = *std::min_element(placed.begin(), placed.end());
                s.placements[p][first].push_back(std::move(placed));
            }
    }
    s.filled.assign(cells.size(), 0);
    s.used.assign(pieces.size(), 0);
    s.cap = cap;
    s.budget = stepBudget;
    std::size_t total = 0;
    for (const auto& p : pieces) total += p.size();
    // With equal volumes a full target means every piece is used. A mismatch skips the search and
    // reports 0 solutions in 0 steps.
    if (total == cells.size()) s.run(0);
    // Reaching the cap exactly also counts as incomplete, even if no further solution exists.
    s.result.complete = s.result.solutions < cap && s.result.steps < stepBudget;
    return s.result;
}
