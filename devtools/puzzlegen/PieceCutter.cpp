/*
 * Cuts a shape by trying many random growths and keeping the lowest scores. `cut` and `candidates`
 * draw one seed per attempt from the same sequence, so both see the same attempts. An attempt
 * shares the piece count among the separate parts of the shape, places seeds far apart, gives each
 * a target size and lets the pieces claim free cells one at a time. `score` then judges the
 * finished pieces: a broken hard rule sets the problem text, a weak spot only adds to the number.
 */
#include "devtools/puzzlegen/PieceCutter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "devtools/puzzlegen/Random.h"

namespace {

// Dense index of the shape's cells with their face neighbours.
struct CellGraph {
    // Keeps the shape's order; an index into it names the same cell in `neighbours`, `owner` and
    // the distance lists.
    VoxelList cells;
    std::vector<std::vector<int>> neighbours;

    explicit CellGraph(const VoxelList& shape) : cells(shape) {
        std::map<Voxel, int> index;
        // The index must be complete before the neighbours are looked up, or links to later cells
        // would be missed.
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) index[cells[i]] = i;
        neighbours.resize(cells.size());
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            for (const Voxel& d : kFaceDirections) {
                auto it = index.find(cells[i] + d);
                if (it != index.end()) neighbours[i].push_back(it->second);
            }
    }

    // Breadth-first search from all sources at once, through allowed cells only. -1 marks a cell
    // not reached and doubles as the "not visited" test. A row of five cells with sources at both
    // ends gives 0 1 2 1 0.
    std::vector<int> distancesFrom(const std::vector<int>& sources, const std::vector<int>& allowed) const {
        std::vector<int> dist(cells.size(), -1);
        std::vector<int> queue;
        for (int s : sources) {
            dist[s] = 0;
            queue.push_back(s);
        }
        for (std::size_t q = 0; q < queue.size(); ++q)
            for (int n : neighbours[queue[q]])
                if (dist[n] < 0 && allowed[n]) {
                    dist[n] = dist[queue[q]] + 1;
                    queue.push_back(n);
                }
        return dist;
    }
};

}  // namespace

CutResult PieceCutter::cut(const VoxelList& shape, const CutRules& rules, std::uint64_t seed) {
    SplitMix rng(seed);
    CutResult best;
    bool haveBest = false;
    // At least one attempt runs, so `best` is filled even when `attempts` is 0.
    for (int a = 0; a < std::max(1, rules.attempts); ++a) {
        CutResult r = attempt(shape, rules, rng.next());
        // A cut that meets the rules beats one that does not, whatever their scores; otherwise the
        // lower score wins. The strict comparison keeps the earlier of two equal cuts.
        const bool better = !haveBest || (r.problem.empty() && !best.problem.empty()) ||
                            (r.problem.empty() == best.problem.empty() && r.score < best.score);
        if (better) {
            best = std::move(r);
            haveBest = true;
        }
    }
    return best;
}

std::vector<CutResult> PieceCutter::candidates(const VoxelList& shape, const CutRules& rules, std::uint64_t seed,
                                               std::size_t count) {
    SplitMix rng(seed);
    std::vector<CutResult> best;
    for (int a = 0; a < std::max(1, rules.attempts); ++a) {
        // One draw per attempt, before anything can skip it, keeps the seeds in step with `cut`.
        CutResult r = attempt(shape, rules, rng.next());
        if (!r.problem.empty()) continue;
        if (std::any_of(best.begin(), best.end(), [&](const CutResult& b) { return b.pieces == r.pieces; })) continue;
        // Kept sorted by score; among equal scores the earlier attempt stays first, as in `cut`.
        auto at = std::upper_bound(best.begin(), best.end(), r.score,
                                   [](double score, const CutResult& b) { return score < b.score; });
        best.insert(at, std::move(r));
        // Trimming after the insert drops the worst cut, and leaves the list empty when `count` is
        // 0.
        if (best.size() > count) best.pop_back();
    }
    return best;
}

CutResult PieceCutter::attempt(const VoxelList& shape, const CutRules& rules, std::uint64_t seed) {
    SplitMix rng(seed);
    CellGraph graph(shape);
    const int n = static_cast<int>(graph.cells.size());
    // `owner` is -1 for a free cell, else an index into `members` and `targets`. `owner` and
    // `members` must change together, since growth reads both.
    std::vector<int> owner(n, -1);
    std::vector<std::vector<int>> members;
    std::vector<int> targets;

    // Shares of the wanted piece count per separate part of the shape, by size.
    std::vector<VoxelList> parts = connectedParts(shape);
    std::map<Voxel, int> index;
    for (int i = 0; i < n; ++i) index[graph.cells[i]] = i;
    // The minimum per part is its size over `maxSize`, rounded up: 17 cells with a largest size of
    // 8 need (17 + 7) / 8 = 3 pieces. If these minimums already exceed the wanted count, nothing
    // is taken back and `score` reports the difference.
    std::vector<int> counts(parts.size(), 1);
    {
        // Every part needs enough pieces to stay within the largest size.
        for (std::size_t p = 0; p < parts.size(); ++p)
            counts[p] = std::max(1, (static_cast<int>(parts[p].size()) + rules.maxSize - 1) / rules.maxSize);
        int given = 0;
        for (int c : counts) given += c;
        while (given < rules.pieces) {
            // The part whose pieces would be largest gets the next one.
            std::size_t pick = 0;
            double worst = -1;
            for (std::size_t p = 0; p < parts.size(); ++p) {
                const double per = double(parts[p].size()) / counts[p];
                // Passes over a part whose average piece would fall below `minSize`: 7 cells in 3
                // pieces with a smallest size of 2 get no fourth, as 7 / 4 = 1.
                if (static_cast<int>(parts[p].size()) / (counts[p] + 1) < rules.minSize) continue;
                if (per > worst) {
                    worst = per;
                    pick = p;
                }
            }
            // No part can take another piece; without this the first part would get it regardless
            // of size.
            if (worst < 0) break;
            ++counts[pick];
            ++given;
        }
    }

    for (std::size_t p = 0; p < parts.size(); ++p) {
        std::vector<int> allowed(n, 0);
        std::vector<int> partCells;
        for (const Voxel& v : parts[p]) {
            partCells.push_back(index[v]);
            allowed[index[v]] = 1;
        }
        const int size = static_cast<int>(partCells.size());
        const int k = counts[p];
        // Seeds: a random first one, then each far from those chosen (with some play).
        std::vector<int> seeds{partCells[rng.below(partCells.size())]};
        while (static_cast<int>(seeds.size()) < k) {
            auto dist = graph.distancesFrom(seeds, allowed);
            // Candidates lie at least three quarters of the way to the farthest cell: with `far`
            // 8, at distance 6 or more. The lower bound of 1 keeps out the seeds, which are at
            // distance 0, so the list is empty once every cell is a seed.
            int far = 0;
            for (int c : partCells) far = std::max(far, dist[c]);
            std::vector<int> candidates;
            for (int c : partCells)
                if (dist[c] >= std::max(1, (far * 3) / 4)) candidates.push_back(c);
            if (candidates.empty()) break;
            seeds.push_back(candidates[rng.below(candidates.size())]);
        }
        // Target sizes: an even share with random trades, kept within the bounds.
        std::vector<int> sizes(seeds.size(), size / static_cast<int>(seeds.size()));
        // Hands out the remainder: 17 cells for 3 seeds become 6, 6, 5. The trades below move one
        // cell at a time, so the sum stays the size of the part.
        for (int i = 0; i < size % static_cast<int>(seeds.size()); ++i) ++sizes[i];
        for (int t = 0; t < size; ++t) {
            const std::size_t from = rng.below(sizes.size()), to = rng.below(sizes.size());
            if (from != to && sizes[from] - 1 >= rules.minSize && sizes[to] + 1 <= rules.maxSize) {
                --sizes[from];
                ++sizes[to];
            }
        }
        for (std::size_t s = 0; s < seeds.size(); ++s) {
            // The new piece's index is the current length, so this must come before the push.
            owner[seeds[s]] = static_cast<int>(members.size());
            members.push_back({seeds[s]});
            targets.push_back(sizes[s]);
        }
    }

    // Growth: the piece furthest below its target takes a frontier cell, chosen with a
    // weight that favours cells touching the piece more (blocky) or less (branchy).
    const int pieceCount = static_cast<int>(members.size());
    int unclaimed = n - pieceCount;
    // Phase 0 stops pieces at their targets, phase 1 at `maxSize`, phase 2 has no real limit. The
    // later phases pick up cells that full pieces have walled off; a piece that outgrows `maxSize`
    // this way is reported by `score`.
    for (int phase = 0; unclaimed > 0 && phase < 3; ++phase) {
        bool progressed = true;
        while (unclaimed > 0 && progressed) {
            progressed = false;
            std::vector<int> order(pieceCount);
            for (int i = 0; i < pieceCount; ++i) order[i] = i;
            // The stable sort keeps the shuffled order among pieces equally far below their
            // targets, so ties fall at random but repeat with the seed.
            rng.shuffle(order);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return targets[a] - static_cast<int>(members[a].size()) > targets[b] - static_cast<int>(members[b].size());
            });
            for (int p : order) {
                const int have = static_cast<int>(members[p].size());
                const int limit = phase == 0 ? targets[p] : phase == 1 ? rules.maxSize : n;
                if (have >= limit) continue;
                std::vector<int> frontier;
                std::vector<double> weights;
                for (int m : members[p])
                    for (int c : graph.neighbours[m])
                        if (owner[c] < 0 && std::find(frontier.begin(), frontier.end(), c) == frontier.end()) {
                            int touching = 0;
                            // At least 1, because the cell was found as a neighbour of this piece;
                            // the division below relies on it.
                            for (int q : graph.neighbours[c]) touching += owner[q] == p;
                            frontier.push_back(c);
                            // With compactness 1, touching 1 or 2 own cells weighs 1.05 or 4.05;
                            // with compactness 0 it weighs 1.05 or 0.30. The added 0.05 keeps
                            // every frontier cell possible.
                            const double w = rules.compactness * touching + (1.0 - rules.compactness) / touching;
                            weights.push_back(0.05 + w * w);
                        }
                // A piece that is hemmed in leaves its turn to the next in the order.
                if (frontier.empty()) continue;
                double total = 0;
                for (double w : weights) total += w;
                // Walks along the weights until the draw is used up: with 1.05 and 4.05, a draw of
                // 2.0 leaves 0.95 and lands on the second. The index bound keeps rounding from
                // running past the end.
                double pick = rng.unit() * total;
                std::size_t chosen = 0;
                while (chosen + 1 < weights.size() && pick >= weights[chosen]) pick -= weights[chosen++];
                owner[frontier[chosen]] = p;
                members[p].push_back(frontier[chosen]);
                --unclaimed;
                progressed = true;
                // One cell per round, so the order is worked out again from the new sizes.
                break;
            }
        }
    }

    CutResult result;
    for (const auto& m : members) {
        VoxelList piece;
        for (int c : m) piece.push_back(graph.cells[c]);
        normaliseOrder(piece);
        result.pieces.push_back(std::move(piece));
    }
    if (unclaimed > 0) {
        result.problem = "cells left over";
        result.score = 1e9;
        return result;
    }
    result.score = score(result.pieces, rules, result.problem);
    return result;
}

// Sets `problem` but never clears it, so callers pass it empty; when several rules fail, the last
// one found is named.
double PieceCutter::score(const std::vector<VoxelList>& pieces, const CutRules& rules, std::string& problem) {
    double s = 0;
    std::set<VoxelList> forms;
    double mean = 0;
    for (const auto& p : pieces) mean += static_cast<double>(p.size());
    mean /= static_cast<double>(pieces.size());
    int small = 0;
    for (const auto& p : pieces) {
        const int size = static_cast<int>(p.size());
        if (size > rules.maxSize) {
            problem = "a piece is larger than the largest size";
            s += 1000.0 * (size - rules.maxSize);
        }
        // Too small is only a penalty, since a separate part of the shape may itself be below
        // `minSize`.
        if (size < rules.minSize) ++small;
        if (openFaceCount(p) > rules.maxOpenFaces) {
            problem = "a piece has too many open faces";
            s += 10000;
        }
        // The form is computed only when alike pieces are unwanted. Each repeat costs 40, so three
        // alike pieces cost 80.
        if (rules.alikePairs == 0 && !forms.insert(canonicalForm(p)).second) s += 40;  // two alike pieces
        if (rules.avoidStraight && size > 2 && isStraight(p)) s += 25;
        if (rules.preferNonPlanar && size > 3 && isPlanar(p)) s += 12;
        // Favours even sizes: 4, 4 and 7 have mean 5 and cost 1 + 1 + 4 = 6.
        s += (size - mean) * (size - mean);
    }
    s += 60.0 * small;
    // Identical and mirror-image pieces can be swapped or confused: harder to place.
    if (rules.alikePairs > 0) s += 30.0 * std::max(0, rules.alikePairs - alikePairCount(pieces));
    if (static_cast<int>(pieces.size()) != rules.pieces) {
        // The sizes or the separate parts of the shape ask for another number of pieces.
        problem = "the shape needs " + std::to_string(pieces.size()) + " pieces for these sizes, not " +
                  std::to_string(rules.pieces);
        s += 500.0 * std::abs(static_cast<int>(pieces.size()) - rules.pieces);
    }
    return s;
}
