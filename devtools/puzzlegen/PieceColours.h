// Colours for a puzzle's pieces, so every pair of touching pieces reads as two: their
// CIE Lab distance is at least kMinDistance. A piece with a material shows the material's
// colour unchanged, so a material is given only where it keeps that distance too.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devtools/puzzlegen/Voxel.h"

struct PieceLook {
    std::string color;     // RRGGBB; the material's own colour when the piece has one
    std::string material;  // empty for none
};

class PieceColours {
public:
    static constexpr double kMinDistance = 10.0;

    // CIE76 distance of two RRGGBB colours (sRGB, D65 white).
    static double distance(const std::string& a, const std::string& b);
    // The pairs of pieces that share a face, lower index first.
    static std::vector<std::pair<int, int>> touching(const std::vector<VoxelList>& pieces);
    // Piece by piece: the next of `materials` (in turn) whose colour keeps the distance from
    // the touching pieces already coloured, else the least used palette colour that does.
    // Empty, with the reason in `error`, when no colour keeps it.
    static std::vector<PieceLook> assign(const std::vector<VoxelList>& pieces, std::vector<std::string> palette,
                                         const std::vector<std::string>& materials,
                                         const std::map<std::string, std::string>& materialColours,
                                         std::uint64_t seed, std::string& error);
};
