// One piece in the scene. Stand-in: what the puzzle writer reads (colour, material key,
// bevelled look and the segments by key); grabbing and placing come with puzzle play.
#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

class PieceSegment;

class PieceView : public engine::Behaviour {
public:
    engine::Color color{1, 1, 1, 1};
    std::string matName;
    bool bevelled = false;
    std::map<std::string, PieceSegment*> segments;  // owned by the scene (children of the piece)

    bool hasMaterial() const { return !matName.empty(); }
};
