/*
 * Adds alike pairs round by round, trying each orientation of each piece at each cell of the
 * shape. A candidate has to pass the placement, leftover and pair-count tests before the whole cut
 * is scored, and the lowest score becomes the cut the next round starts from.
 */
#include "devtools/puzzlegen/AlikePairs.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

// Every way the piece lies, turned and mirrored, each moved to the origin.
std::vector<VoxelList> orientations(const VoxelList& piece) {
    // The set drops orientations that coincide, which needs each list at the origin and in one
    // order: a straight bar of three keeps 3 of them.
    std::set<VoxelList> found;
    for (bool mirrored : {false, true})
        for (const auto& m : cubeRotations()) {
            VoxelList r;
            for (Voxel v : piece) {
                if (mirrored) v.x = -v.x;
                r.push_back(rotate(m, v));
            }
            moveToOrigin(r);
            normaliseOrder(r);
            found.insert(std::move(r));
        }
    return {found.begin(), found.end()};
}

}  // namespace

namespace AlikePairs {

bool make(std::vector<VoxelList>& pieces, const CutRules& rules, int wanted) {
    while (alikePairCount(pieces) < wanted) {
        const int before = alikePairCount(pieces);
        std::map<Voxel, int> owner;
        for (int p = 0; p < static_cast<int>(pieces.size()); ++p)
            for (const Voxel& v : pieces[p]) owner[v] = p;
        std::optional<std::vector<VoxelList>> best;
        double bestScore = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (const VoxelList& o : orientations(pieces[i]))
                for (const auto& [anchor, anchorOwner] : owner) {
                    // The copy with its first cube on the anchor, over exactly two other pieces.
                    const Voxel shift = anchor - o.front();
                    int a = -1, b = -1;
                    bool fits = true;
                    for (const Voxel& v : o) {
                        // Cubes owned by 2, 2, 5, 2 give a = 2 and b = 5; another owned by 7
                        // refuses the place. So does one outside the shape or on piece i, which
                        // has to stay whole to match its copy.
                        const auto it = owner.find(v + shift);
                        if (it == owner.end() || it->second == static_cast<int>(i)) fits = false;
                        else if (a < 0 || it->second == a) a = it->second;
                        else if (b < 0 || it->second == b) b = it->second;
                        else fits = false;
                        if (!fits) break;
                    }
                    // With b unset the copy lies within one piece, and its leftover would be an
                    // extra piece.
                    if (!fits || b < 0) continue;
                    VoxelList copy, rest;
                    for (const Voxel& v : o) copy.push_back(v + shift);
                    normaliseOrder(copy);
                    for (int p : {a, b})
                        for (const Voxel& v : pieces[p])
                            if (!std::binary_search(copy.begin(), copy.end(), v)) rest.push_back(v);
                    // Pieces of 5 and 6 cubes under a copy of 5 leave 6.
                    const int size = static_cast<int>(rest.size());
                    if (size < rules.minSize || size > rules.maxSize || !isFaceConnected(rest)) continue;
                    normaliseOrder(rest);
                    std::vector<VoxelList> next = pieces;
                    next[a] = std::move(copy);
                    next[b] = std::move(rest);
                    // Recutting a and b can also break pairs they were in, so the total has to
                    // rise; this also makes the outer loop end.
                    if (alikePairCount(next) <= before) continue;
                    std::string problem;
                    const double s = PieceCutter::score(next, rules, problem);
                    if (!problem.empty()) continue;
                    // Strictly lower, so the first found of equal scores stays.
                    if (!best || s < bestScore) {
                        best = std::move(next);
                        bestScore = s;
                    }
                }
        if (!best) return false;
        pieces = std::move(*best);
    }
    return true;
}

}  // namespace AlikePairs
