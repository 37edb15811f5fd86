// Turns a shape description of the puzzle catalogue into the target's cube cells:
// ASCII layers and reliefs for drawn forms, solids of revolution, boxes, pyramids,
// spheres and block text, combined with "union" and "subtract". The result is moved so
// every axis starts at 0, as the game's puzzle reader expects.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "devtools/puzzlegen/Voxel.h"

class ShapeBuilder {
public:
    // Empty list and a message in `error` when the description cannot be built.
    static VoxelList build(const nlohmann::ordered_json& shape, std::string& error);

private:
    static VoxelList buildRaw(const nlohmann::ordered_json& shape, std::string& error);
};
