// Gives a cut an alike pair: a copy of one piece, turned or mirrored, is laid over two
// other pieces of the cut, and what is left of those two becomes one piece, so the cut
// keeps its number of pieces and gains a pair the player can swap or confuse. Of every
// such copy whose leftover is one connected piece within the rules' sizes, the one that
// leaves the cut with the lowest score is taken. Costs about pieces x 48 orientations x
// cells x piece size steps per pair.
#pragma once

#include <vector>

#include "devtools/puzzlegen/PieceCutter.h"
#include "devtools/puzzlegen/Voxel.h"

namespace AlikePairs {

// Lays copies until the cut holds `wanted` alike pairs; false, with the pieces as far as
// they got, when no copy fits.
bool make(std::vector<VoxelList>& pieces, const CutRules& rules, int wanted);

}  // namespace AlikePairs
