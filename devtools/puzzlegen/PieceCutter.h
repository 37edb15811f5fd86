// Cuts a target shape into connected polycube pieces by rules. Each attempt grows the
// pieces from seeds spread over the shape; the best of many seeded attempts wins, so
// one seed always gives the same cut. Costs about attempts x cells x pieces steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/puzzlegen/Voxel.h"

struct CutRules {
    int pieces = 4;              // wanted number of pieces
    int minSize = 2;             // smallest piece, in cubes (a smaller separate part of the shape is one piece)
    int maxSize = 8;             // largest piece
    int attempts = 200;          // seeded attempts to choose from
    int maxOpenFaces = 80;       // bevelled pieces must fit the game's mesh arrays
    double compactness = 0.5;    // 0: branchy pieces, 1: blocky pieces
    bool preferNonPlanar = false;  // favour pieces that are not flat (harder to read)
    bool avoidStraight = true;   // straight bars are too easy to place
    int alikePairs = 0;          // wanted pairs of identical or mirror-image pieces (0: alike pieces are avoided)
};

struct CutResult {
    std::vector<VoxelList> pieces;  // each sorted; together exactly the shape's cells
    double score = 0;               // lower is better
    std::string problem;            // empty when the rules were met
};

class PieceCutter {
public:
    static CutResult cut(const VoxelList& shape, const CutRules& rules, std::uint64_t seed);
    // The best `count` different cuts that meet the rules, best first (fewer when the
    // attempts find fewer); the first is what `cut` gives when it meets the rules.
    static std::vector<CutResult> candidates(const VoxelList& shape, const CutRules& rules, std::uint64_t seed,
                                             std::size_t count);

    // How well pieces meet the rules, lower is better; `problem` names a rule not met.
    static double score(const std::vector<VoxelList>& pieces, const CutRules& rules, std::string& problem);

private:
    static CutResult attempt(const VoxelList& shape, const CutRules& rules, std::uint64_t seed);
};
