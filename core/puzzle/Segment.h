// One cube of a piece, linked to the piece's other cubes around it.
#pragma once

#include <optional>

#include "core/base/Entity.h"
#include "engine/io/Json.h"
#include "engine/math/Types.h"
#include "core/puzzle/Neighbors.h"

namespace Tessorin {

class Segment : public Entity {
public:
    engine::Vector3Int coordinates{0};  // in the level's grid
    Neighbors<Segment> n;
    engine::Vector3 localPos{0};  // the cube's centre relative to the piece's localPos
    bool onGridCell = false;

    engine::Json ToJSON() const;
    static std::optional<Segment> FromJson(const engine::Json& json);
};

}  // namespace Tessorin
