// One generated puzzle and its text in the game's puzzle format (format version 1):
// meta, grid cells and pieces with colour, segments, bevel or material, and note.
// Coordinates are written as [x, y, z] arrays, one piece per block, so diffs stay small.
#pragma once

#include <string>
#include <vector>

#include "devtools/puzzlegen/Voxel.h"

struct GeneratedPiece {
    VoxelList segments;
    std::string color;     // RRGGBB
    std::string material;  // empty for none
    bool bevelled = true;
    std::string note;      // empty for none
};

struct PuzzleDocument {
    std::string name;
    std::string id;
    std::string difficulty;
    std::string created;
    std::string author;
    float angle = 0;
    VoxelList grid;
    std::vector<GeneratedPiece> pieces;

    std::string toText() const;
};
